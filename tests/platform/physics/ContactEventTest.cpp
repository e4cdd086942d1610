// The events after each step: contact begins once per touching pair for every kind of
// owner, trigger stays and exits, colliders leaving the world, per-collider pairs of
// compound bodies, layers, swapped meshes and per-collider friction.
#include <gtest/gtest.h>
#include "support/LogCapture.h"

#include <string>
#include <vector>

#include "platform/base/Log.h"

#include "PhysicsTestScene.h"

namespace engine::test {
namespace {

enum class Owner { Static, Dynamic, Kinematic };

// A unit box of the given kind at x = 0, y = height, resting on a static floor when it is
// dynamic. A kinematic box sinks 0.02 a step down to `rest`, then stays there.
struct Mover {
    PhysicsTestScene& s;
    Owner owner;
    ColliderHandle box;
    float rest;
    Mover(PhysicsTestScene& scene, Owner o, float height, float restHeight, int layer = 0, bool trigger = false)
        : s(scene), owner(o), rest(restHeight) {
        if (o == Owner::Static) box = s.staticBox({0, height, 0}, {1, 1, 1}, layer, trigger);
        else box = s.boxBody({0, height, 0}, {1, 1, 1}, o == Owner::Kinematic, layer, trigger);
    }
    void sink() {
        if (owner != Owner::Kinematic) return;
        Vec3 p = s.position(box);
        s.world.setPose(s.bodyOf(box), {{0, std::max(rest, p.y - 0.02f), 0}, {}});
    }
};

TEST(ContactEvents, ContactBeginsOncePerTouchingPairOfEveryKind) {
    struct Case { Owner upper, lower; };
    const Case cases[] = {
        {Owner::Dynamic, Owner::Static},    {Owner::Dynamic, Owner::Dynamic}, {Owner::Dynamic, Owner::Kinematic},
        {Owner::Kinematic, Owner::Static},  {Owner::Kinematic, Owner::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "upper " << int(c.upper) << " lower " << int(c.lower));
        PhysicsTestScene s;
        s.staticBox({0, -1.5f, 0}, {10, 1, 10});  // floor under the lower box
        Mover lower(s, c.lower, -0.5f, -0.5f);
        Mover upper(s, c.upper, 1.5f, 0.495f);  // a kinematic box ends slightly inside
        int begins = s.stepAndCount(120, ContactKind::ContactBegin, upper.box, lower.box, [&](int) {
            upper.sink();
            lower.sink();
        });
        EXPECT_EQ(begins, 1);
        if (c.upper == Owner::Kinematic)  // no response: it stays where it was put
            EXPECT_NEAR(s.position(upper.box).y, 0.495f, 1e-6f);
        else
            EXPECT_NEAR(s.position(upper.box).y, 0.5f, 0.02f);
    }
}

// A box carried through a trigger along x reports a stay in each step it overlaps and
// one exit after; the pair is found whatever owns the two sides.
TEST(ContactEvents, TriggerStaysWhileOverlappingAndExitsOnce) {
    struct Case { Owner trigger; Owner visitor; bool visitorIsTrigger; };
    const Case cases[] = {
        {Owner::Static, Owner::Kinematic, false},   // a static trigger over a kinematic body
        {Owner::Static, Owner::Dynamic, false},
        {Owner::Kinematic, Owner::Static, false},   // a moving trigger over a static block
        {Owner::Kinematic, Owner::Kinematic, true}, // two triggers
        {Owner::Dynamic, Owner::Kinematic, false},
        {Owner::Dynamic, Owner::Static, false},     // a trigger carried by a body's own motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trigger " << int(c.trigger) << " visitor " << int(c.visitor));
        PhysicsTestScene s;
        ColliderHandle trigger, visitor;
        BodyHandle moving;
        // The side made last that is a body moves from x = -3.05 to x = 2.85 at 0.1 a step,
        // by its pose if kinematic, by its velocity if dynamic (gravity off).
        auto make = [&](Owner o, bool isTrigger) {
            if (o == Owner::Static) return s.staticBox({0, 0, 0}, {1, 1, 1}, 0, isTrigger);
            ColliderHandle h = s.boxBody({-3.05f, 0, 0}, {1, 1, 1}, o == Owner::Kinematic, 0, isTrigger);
            s.world.setUseGravity(s.bodyOf(h), false);
            moving = s.bodyOf(h);
            return h;
        };
        trigger = make(c.trigger, true);
        visitor = make(c.visitor, c.visitorIsTrigger);
        if (c.trigger != Owner::Static && c.visitor != Owner::Static)  // both bodies: only the visitor moves
            s.world.setPose(s.bodyOf(trigger), {{0, 0, 0}, {}});
        int stays = 0, exits = 0, firstExit = -1;
        for (int i = 0; i < 60; ++i) {
            if (s.world.isKinematic(moving)) s.world.setPose(moving, {{-3.05f + 0.1f * i, 0, 0}, {}});
            else s.world.setLinearVelocity(moving, {5, 0, 0});
            s.world.step(kStep);
            stays += s.countNow(ContactKind::TriggerStay, trigger, visitor);
            int e = s.countNow(ContactKind::TriggerExit, trigger, visitor);
            if (e && firstExit < 0) firstExit = i;
            exits += e;
            EXPECT_EQ(s.countNow(ContactKind::ContactBegin, trigger, visitor), 0);
        }
        // Overlapping (|x| < 1) from step 21 to step 40.
        EXPECT_EQ(stays, 20);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(firstExit, 41);
    }
}

TEST(ContactEvents, LeavingTheWorldEndsTriggerPairs) {
    int zoneOwner = 0, boxOwner = 0;
    PhysicsTestScene s;
    ColliderDesc zoneDesc = PhysicsTestScene::boxDesc({3, 3, 3}, 0, true);
    zoneDesc.user = &zoneOwner;
    ColliderHandle zone = s.world.createStaticCollider(zoneDesc, {});
    ColliderDesc boxDesc = PhysicsTestScene::boxDesc({1, 1, 1});
    boxDesc.user = &boxOwner;
    BodyHandle body = s.body({0, 0, 0}, true);
    ColliderHandle box = s.world.createCollider(boxDesc, body);

    EXPECT_EQ(s.stepAndCount(3, ContactKind::TriggerStay, zone, box), 3);
    s.world.setEnabled(box, false);  // as if from a callback, between steps
    s.world.step(kStep);
    EXPECT_EQ(s.countNow(ContactKind::TriggerExit, zone, box), 1);
    EXPECT_EQ(s.countNow(ContactKind::TriggerStay, zone, box), 0);
    EXPECT_EQ(s.stepAndCount(3, ContactKind::TriggerExit, zone, box), 0);
    s.world.setEnabled(box, true);
    EXPECT_EQ(s.stepAndCount(2, ContactKind::TriggerStay, zone, box), 2);

    // A destroyed collider's side comes without its owner; the other side keeps its own.
    s.world.destroyCollider(box);
    s.world.step(kStep);
    ASSERT_EQ(s.world.events().size(), 1u);
    const ContactEvent& exit = s.world.events()[0];
    EXPECT_EQ(exit.kind, ContactKind::TriggerExit);
    const ColliderRef& gone = exit.a.collider == box ? exit.a : exit.b;
    const ColliderRef& stays = exit.a.collider == box ? exit.b : exit.a;
    EXPECT_EQ(gone.colliderUser, nullptr);
    EXPECT_EQ(stays.colliderUser, &zoneOwner);
    EXPECT_FALSE(s.world.isValid(box));
}

TEST(ContactEvents, DisabledSolidColliderBeginsAgainWhenBack) {
    PhysicsTestScene s;
    ColliderHandle floor = s.staticBox({0, -0.5f, 0}, {10, 1, 10});
    ColliderHandle box = s.boxBody({0, 0.5f, 0}, {1, 1, 1});
    EXPECT_EQ(s.stepAndCount(20, ContactKind::ContactBegin, box, floor), 1);
    s.world.setEnabled(box, false);
    Vec3 before = s.position(box);
    EXPECT_EQ(s.stepAndCount(1, ContactKind::ContactBegin, box, floor), 0);
    EXPECT_LT(s.position(box).y, before.y);  // nothing holds it up now
    s.world.setEnabled(box, true);
    EXPECT_EQ(s.stepAndCount(20, ContactKind::ContactBegin, box, floor), 1);
    EXPECT_NEAR(s.position(box).y, 0.5f, 0.02f);
    // A new collider in the slot of a destroyed one is a new pair.
    BodyHandle body = s.bodyOf(box);
    s.world.destroyCollider(box);
    ColliderHandle again = s.world.createCollider(PhysicsTestScene::boxDesc({1, 1, 1}), body);
    EXPECT_EQ(again.slot, box.slot);
    EXPECT_EQ(s.stepAndCount(5, ContactKind::ContactBegin, again, floor), 1);
}

// Two boxes on one body, each over its own floor: each pair names the right collider.
TEST(ContactEvents, CompoundBodyReportsPairsPerCollider) {
    PhysicsTestScene s;
    ColliderHandle floorLeft = s.staticBox({-2, -0.5f, 0}, {2, 1, 2});
    ColliderHandle floorRight = s.staticBox({2, -0.5f, 0}, {2, 1, 2});
    BodyHandle body = s.body({0, 2, 0});
    ColliderDesc left = PhysicsTestScene::boxDesc({1, 1, 1}), right = left;
    left.shape.center = {-2, 0, 0};
    right.shape.center = {2, 0, 0};
    ColliderHandle l = s.world.createCollider(left, body), r = s.world.createCollider(right, body);
    int good = 0, crossed = 0;
    for (int i = 0; i < 100; ++i) {
        s.world.step(kStep);
        good += s.countNow(ContactKind::ContactBegin, l, floorLeft) + s.countNow(ContactKind::ContactBegin, r, floorRight);
        crossed += s.countNow(ContactKind::ContactBegin, l, floorRight) + s.countNow(ContactKind::ContactBegin, r, floorLeft);
    }
    EXPECT_EQ(good, 2);
    EXPECT_EQ(crossed, 0);
    EXPECT_NEAR(s.world.pose(body).position.y, 0.5f, 0.02f);
    auto hit = s.world.raycast({2, 3, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->hit.collider, r);
    EXPECT_EQ(hit->hit.body, body);
}

TEST(ContactEvents, LayerMatrixDecidesWhatCollides) {
    PhysicsTestScene s;
    ColliderHandle floor = s.staticBox({0, -0.5f, 0}, {10, 1, 10}, 7);
    ColliderHandle ghost = s.boxBody({-2, 0.5f, 0}, {1, 1, 1}, false, 6);
    ColliderHandle resting = s.boxBody({2, 0.5f, 0}, {1, 1, 1}, false, 5);
    s.world.setLayerCollision(6, 7, false);
    EXPECT_EQ(s.stepAndCount(30, ContactKind::ContactBegin, ghost, floor), 0);
    EXPECT_LT(s.position(ghost).y, 0.0f);  // fell through
    EXPECT_NEAR(s.position(resting).y, 0.5f, 0.02f);
    // Switched off while resting: it falls through too.
    s.world.setLayerCollision(5, 7, false);
    for (int i = 0; i < 30; ++i) s.world.step(kStep);
    EXPECT_LT(s.position(resting).y, 0.0f);
    EXPECT_FALSE(s.world.raycast({2, 3, 0}, {0, -1, 0}, 2.4f, 1u << 5));

    // Per collider on one body: the lower box is on layer 6, which misses the floor, so
    // the body rests on its upper box alone.
    BodyDesc bd;
    bd.pose.position = {0, 2, 3};
    bd.freezeRotation = true;
    BodyHandle body = s.world.createBody(bd);
    ColliderDesc upper = PhysicsTestScene::boxDesc({1, 1, 1}, 0), lower = PhysicsTestScene::boxDesc({1, 1, 1}, 6);
    upper.shape.center = {-1, 0, 0};
    lower.shape.center = {1, -0.5f, 0};
    ColliderHandle u = s.world.createCollider(upper, body), l = s.world.createCollider(lower, body);
    EXPECT_EQ(s.stepAndCount(60, ContactKind::ContactBegin, l, floor), 0);
    EXPECT_EQ(s.countNow(ContactKind::ContactBegin, u, floor), 0);
    EXPECT_NEAR(s.world.pose(body).position.y, 0.5f, 0.02f);
}

// A wedge swapped for a cube and back, on a body moving with gravity off: the shape
// changes at once, the body keeps its pose and velocity.
TEST(ContactEvents, SwappingMeshPointsReshapesAndKeepsMotion) {
    const std::vector<Vec3> cube = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {-.5f, .5f, -.5f}, {.5f, .5f, -.5f},
                                    {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {-.5f, .5f, .5f},  {.5f, .5f, .5f}};
    const std::vector<Vec3> wedge = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {-.5f, .5f, -.5f},
                                     {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {-.5f, .5f, .5f}};
    PhysicsTestScene s;
    BodyHandle body = s.body({0, 0, 0}, false, false);
    ColliderDesc mesh;
    mesh.shape = ShapeDesc::convexMesh(cube);
    ColliderHandle c = s.world.createCollider(mesh, body);
    s.world.setLinearVelocity(body, {0, 0, 1});
    s.world.step(kStep);
    auto topAt = [&](float x) {
        Vec3 z = s.world.pose(body).position;
        auto hit = s.world.raycast({x, 3, z.z}, {0, -1, 0}, 10);
        return hit ? hit->point.y : -99.0f;
    };
    EXPECT_NEAR(topAt(0.25f), 0.5f, 1e-3f);
    for (auto [points, expected] : {std::pair{wedge, -0.25f}, std::pair{cube, 0.5f}}) {
        Pose before = s.world.pose(body);
        s.world.setPoints(c, points);
        EXPECT_EQ(s.world.pose(body).position, before.position);
        EXPECT_EQ(s.world.linearVelocity(body), (Vec3{0, 0, 1}));
        EXPECT_NEAR(topAt(0.25f), expected, 2e-3f);  // the slope, or the flat top
    }
    // A static mesh swaps the same way, and no points at all leave it out of the world.
    ColliderHandle ground = s.world.createStaticCollider(mesh, {{5, 0, 0}, {}});
    EXPECT_TRUE(s.world.raycast({5.25f, 3, 0}, {0, -1, 0}, 10));
    std::vector<std::string> errors;
    {
        LogCapture log;
        s.world.setPoints(ground, {});
        errors = log.errors;
    }
    EXPECT_FALSE(s.world.raycast({5.25f, 3, 0}, {0, -1, 0}, 10));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Physics: a convex mesh collider has no points; it collides with nothing");
}

// Friction is per collider and a pair uses the mean: 1.0 with 0.3 holds a box on a 30
// degree slope (the mean 0.65 exceeds tan 30 = 0.58) where the product 0.3 would not.
TEST(ContactEvents, FrictionIsMixedPerColliderPair) {
    struct Case { float slope, box; bool holds; };
    for (Case c : {Case{0, 0, false}, Case{1, 1, true}, Case{1, 0.3f, true}, Case{0.3f, 0.3f, false}}) {
        SCOPED_TRACE(testing::Message() << c.slope << " with " << c.box);
        PhysicsTestScene s;
        Quat tilt = Quat::angleAxis(30, {0, 0, 1});
        ColliderDesc slope = PhysicsTestScene::boxDesc({10, 1, 4});
        slope.friction = c.slope;
        s.world.createStaticCollider(slope, {{0, 0, 0}, tilt});
        ColliderDesc box = PhysicsTestScene::boxDesc({1, 1, 1});
        box.friction = c.box;
        BodyDesc bd;
        bd.pose = {tilt * Vec3{0, 1.0f, 0}, tilt};
        bd.freezeRotation = true;
        BodyHandle b = s.world.createBody(bd);
        s.world.createCollider(box, b);
        for (int i = 0; i < 10; ++i) s.world.step(kStep);
        Vec3 settled = s.world.pose(b).position;
        for (int i = 0; i < 50; ++i) s.world.step(kStep);
        float slid = (s.world.pose(b).position - settled).length();
        if (c.holds) EXPECT_LT(slid, 0.02f);
        else EXPECT_GT(slid, 0.3f);
    }
}

}  // namespace
}  // namespace engine::test
