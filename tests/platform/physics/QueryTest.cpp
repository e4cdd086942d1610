// Ray casts and sphere sweeps: layers, distances, triggers, disabled colliders, what a
// hit reports, and the sweep's blindness to what it starts in.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "PhysicsTestScene.h"

namespace engine::test {
namespace {

// Unit walls along +x at x = 2 (layer 0), 4 (layer 7, on a body) and 6 (a trigger,
// layer 2), and a disabled one at x = 1.
struct WallRow : PhysicsTestScene {
    int owner = 0, bodyOwner = 0;
    ColliderHandle near = staticBox({2, 0, 0}, {1, 1, 1});
    ColliderHandle onBody = makeBodyWall();
    ColliderHandle trigger = staticBox({6, 0, 0}, {1, 1, 1}, 2, true);
    ColliderHandle disabled = makeDisabled();

    ColliderHandle makeBodyWall() {
        BodyDesc desc;
        desc.pose.position = {4, 0, 0};
        desc.kinematic = true;
        desc.user = &bodyOwner;
        ColliderDesc c = boxDesc({1, 1, 1}, 7);
        c.user = &owner;
        return world.createCollider(c, world.createBody(desc));
    }
    ColliderHandle makeDisabled() {
        ColliderHandle c = staticBox({1, 0, 0}, {1, 1, 1});
        world.setEnabled(c, false);
        return c;
    }
    std::string name(const std::optional<RaycastHit>& hit) const {
        if (!hit) return "none";
        if (hit->hit.collider == near) return "near";
        if (hit->hit.collider == onBody) return "body";
        if (hit->hit.collider == trigger) return "trigger";
        return "other";
    }
};

TEST(Query, RaycastHonoursMaskDistanceAndTriggers) {
    struct Case { Vec3 direction; float maxDistance; uint32_t mask; bool triggers; const char* expected; float distance; };
    const Case cases[] = {
        {{1, 0, 0}, 10, kAllLayers, false, "near", 1.5f},
        {{5, 0, 0}, 10, kAllLayers, false, "near", 1.5f},  // direction need not be unit length
        {{1, 0, 0}, 1.4f, kAllLayers, false, "none", 0},   // too short
        {{1, 0, 0}, 10, 1u << 7, false, "body", 3.5f},     // the mask skips the near wall
        {{1, 0, 0}, 3, 1u << 7, false, "none", 0},
        {{1, 0, 0}, 10, 1u << 3, false, "none", 0},
        {{1, 0, 0}, 10, 1u << 2, false, "none", 0},        // triggers are left out...
        {{1, 0, 0}, 10, 1u << 2, true, "trigger", 5.5f},   // ...unless asked for
        {{-1, 0, 0}, 10, kAllLayers, true, "none", 0},
    };
    WallRow s;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected << " mask " << c.mask << " max " << c.maxDistance);
        auto hit = s.world.raycast({0, 0, 0}, c.direction, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(s.name(hit), c.expected);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        }
    }
    // A static collider moved out of the way, or onto another layer, is no longer hit.
    s.world.setStaticPose(s.near, {{2, 5, 0}, {}});
    EXPECT_EQ(s.name(s.world.raycast({0, 0, 0}, {1, 0, 0}, 10)), "body");
    s.world.setStaticPose(s.near, {{2, 0, 0}, {}});
    s.world.setLayer(s.near, 3);
    EXPECT_EQ(s.name(s.world.raycast({0, 0, 0}, {1, 0, 0}, 10, ~(1u << 3))), "body");
}

TEST(Query, HitReportsPointNormalAndOwners) {
    WallRow s;
    auto onBody = s.world.raycast({4, 3, 0}, {0, -2, 0}, 10);
    ASSERT_TRUE(onBody);
    EXPECT_NEAR(onBody->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(onBody->normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(onBody->hit.body, s.bodyOf(s.onBody));
    EXPECT_EQ(onBody->hit.colliderUser, &s.owner);
    EXPECT_EQ(onBody->hit.bodyUser, &s.bodyOwner);
    auto onStatic = s.world.raycast({2, 3, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(onStatic);
    EXPECT_FALSE(onStatic->hit.body);

    // A body moved by the step is found where it is now.
    ColliderHandle runner = s.boxBody({0, 5, 0}, {1, 1, 1});
    s.world.setUseGravity(s.bodyOf(runner), false);
    s.world.setLinearVelocity(s.bodyOf(runner), {0, 0, 50});
    s.world.step(kStep);
    EXPECT_EQ(s.world.raycast({0, 9, 1}, {0, -1, 0}, 5, 1u << 0).value_or(RaycastHit{}).hit.collider, runner);
    EXPECT_FALSE(s.world.raycast({0, 9, 0}, {0, -1, 0}, 5, 1u << 0));

    auto all = s.world.raycastAll({0, 0, 0}, {1, 0, 0}, 10, kAllLayers, true);
    ASSERT_EQ(all.size(), 3u);  // not the disabled one
    EXPECT_EQ(all[0].hit.collider, s.near);
    EXPECT_EQ(all[1].hit.collider, s.onBody);
    EXPECT_EQ(all[2].hit.collider, s.trigger);
}

// A walking character's forward sweep: a sphere resting on (or slightly in) the ground
// it stands on, swept along the ground or a little down into it, sees a wall ahead but
// neither the ground nor a wall it starts in.
TEST(Query, SphereCastIgnoresStartOverlapButSeesWallAhead) {
    enum Start { Clear, Inside, Partly };
    struct Case { float height; float dirY; bool wallAhead; Start start; float expected; };  // expected < 0: no hit
    const Case cases[] = {
        {0.25f, 0, false, Clear, -1},    // touching the ground
        {0.20f, 0, false, Clear, -1},    // sunk into the ground
        {0.40f, 0, false, Clear, -1},
        {0.25f, -0.1f, false, Clear, -1},  // tilted down into the ground it stands on
        {0.20f, -0.1f, false, Clear, -1},
        {0.40f, -0.1f, false, Clear, 1.507f},  // ground it does not touch yet is ahead
        {0.25f, 0, true, Clear, 2.25f},  // wall face at x = 2.5
        {0.20f, 0, true, Clear, 2.25f},
        {0.25f, 0, false, Inside, -1},   // a wall it starts in is ignored...
        {0.25f, 0, false, Partly, -1},
        {0.25f, 0, true, Partly, 2.25f}, // ...but not the next one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " down " << c.dirY << " ahead " << c.wallAhead << " start " << c.start);
        PhysicsTestScene s;
        s.staticBox({0, -0.5f, 0}, {20, 1, 4});
        if (c.wallAhead) s.staticBox({3, 0.5f, 0}, {1, 1, 1});
        if (c.start == Inside) s.staticBox({0, 0.5f, 0}, {0.6f, 1, 1});
        if (c.start == Partly) s.staticBox({0.7f, 0.5f, 0}, {1, 1, 1});  // its face at x = 0.2
        auto hit = s.world.sphereCast({0, c.height, 0}, 0.25f, {2, c.dirY * 2, 0}, 5);
        if (c.expected < 0) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, c.expected, 0.01f);
            if (c.wallAhead) {
                EXPECT_NEAR(hit->normal.x, -1.0f, 0.01f);
                EXPECT_NEAR(hit->point.x, 2.5f, 0.01f);
            }
        }
    }
}

TEST(Query, SphereCastFiltersLikeRaycast) {
    WallRow s;
    EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 10)), "near");
    EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 10, 1u << 7)), "body");
    EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 1.2f)), "none");
    s.world.setEnabled(s.near, false);
    s.world.setEnabled(s.onBody, false);
    EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 10)), "none");
    EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 10, kAllLayers, true)), "trigger");
}

// A static collider swept between the walls: it never meets itself, and StaticOnly passes
// through what moves with a body.
TEST(Query, ColliderCastNeverHitsItselfAndStaticOnlyPassesBodies) {
    struct Case { Vec3 direction; CastTargets targets; bool triggers; const char* expected; float distance; };
    const Case cases[] = {
        {{1, 0, 0}, CastTargets::Everything, false, "body", 0.25f},
        {{1, 0, 0}, CastTargets::StaticOnly, false, "none", 0},
        {{1, 0, 0}, CastTargets::StaticOnly, true, "trigger", 2.25f},
        {{-1, 0, 0}, CastTargets::StaticOnly, false, "near", 0.25f},
        {{0, 1, 0}, CastTargets::Everything, true, "none", 0},
    };
    WallRow s;
    ColliderHandle probe = s.staticBox({3, 0, 0}, {0.5f, 0.5f, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + (c.targets == CastTargets::StaticOnly ? ", static only" : ""));
        auto hit = s.world.colliderCast(probe, Pose{{3, 0, 0}, {}}, c.direction, 10, kAllLayers, c.triggers, c.targets);
        ASSERT_EQ(s.name(hit), c.expected);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 0.01f);
        }
    }
}

// The same ray and sphere asked twice give the second answer from the first unless the
// world changed between them: each kind of change must show.
TEST(Query, AskedAgainAfterAChangeSeesTheChange) {
    struct Case {
        const char* change;
        uint32_t mask;
        const char* before;
        const char* after;
        std::function<void(WallRow&)> apply;
    };
    const Case cases[] = {
        {"disabled", kAllLayers, "near", "body", [](WallRow& s) { s.world.setEnabled(s.near, false); }},
        {"made a trigger", kAllLayers, "near", "body", [](WallRow& s) { s.world.setTrigger(s.near, true); }},
        {"destroyed", kAllLayers, "near", "body", [](WallRow& s) { s.world.destroyCollider(s.near); }},
        {"moved", kAllLayers, "near", "body", [](WallRow& s) { s.world.setStaticPose(s.near, {{2, 5, 0}, {}}); }},
        {"shrunk", kAllLayers, "near", "body", [](WallRow& s) { s.world.setShape(s.near, ShapeDesc::box({1, 1, 1}, {0, 3, 0})); }},
        {"its body moved", 1u << 7, "body", "none", [](WallRow& s) { s.world.setPose(s.bodyOf(s.onBody), {{4, 5, 0}, {}}); }},
        {"a new one in the way", kAllLayers, "near", "other", [](WallRow& s) { s.staticBox({1.5f, 0, 0}, {0.2f, 1, 1}); }},
        {"a step", kAllLayers, "near", "other", [](WallRow& s) { s.world.step(kStep); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        WallRow s;
        // Above the ray, falling into its way in one step.
        BodyHandle falling = s.body({1.5f, 0.7f, 0});
        s.world.createCollider(PhysicsTestScene::boxDesc({0.2f, 0.2f, 1}), falling);
        s.world.setLinearVelocity(falling, {0, -30, 0});
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(s.name(s.world.raycast({0, 0, 0}, {1, 0, 0}, 10, c.mask)), c.before);
            EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 10, c.mask)), c.before);
        }
        c.apply(s);
        EXPECT_EQ(s.name(s.world.raycast({0, 0, 0}, {1, 0, 0}, 10, c.mask)), c.after);
        EXPECT_EQ(s.name(s.world.sphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, 10, c.mask)), c.after);
    }
}

}  // namespace
}  // namespace engine::test
