// How bodies move: falling and resting, forces, drag, rotation freeze, the kinematic
// switch, and bit-for-bit repeatability.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PhysicsTestScene.h"

namespace engine::test {
namespace {

TEST(BodyMotion, BoxFallsAndRestsOnStaticFloor) {
    PhysicsTestScene s;
    ColliderHandle floor = s.staticBox({0, -0.5f, 0}, {10, 1, 10});
    ColliderHandle box = s.boxBody({0, 3, 0}, {1, 1, 1});
    int begins = s.stepAndCount(150, ContactKind::ContactBegin, box, floor);
    EXPECT_EQ(begins, 1);
    EXPECT_NEAR(s.position(box).y, 0.5f, 0.01f);
    EXPECT_NEAR(s.world.linearVelocity(s.bodyOf(box)).length(), 0.0f, 0.01f);
    EXPECT_LT(Angle(s.world.pose(s.bodyOf(box)).rotation, Quat{}), 0.5f);
}

// A continuous force changes the velocity by force / mass * dt in the next step only.
TEST(BodyMotion, ContinuousForceGivesForceOverMassPerStep) {
    struct Case { float mass; Vec3 force; };
    for (Case c : {Case{1, {10, 0, 0}}, Case{2, {10, 0, 0}}, Case{0.5f, {0, 0, -4}}}) {
        SCOPED_TRACE(c.mass);
        PhysicsTestScene s;
        BodyHandle b = s.body({0, 0, 0}, false, false);
        s.world.createCollider(PhysicsTestScene::boxDesc({1, 1, 1}), b);
        s.world.setMass(b, c.mass);
        Vec3 expected = c.force * (kStep / c.mass);
        for (int i = 0; i < 3; ++i) {
            // A walking character's pattern: start every step from rest along the push.
            s.world.setLinearVelocity(b, {});
            s.world.addForce(b, c.force);
            Vec3 before = s.world.pose(b).position;
            s.world.step(kStep);
            Vec3 v = s.world.linearVelocity(b);
            EXPECT_FLOAT_EQ(v.x, expected.x);
            EXPECT_FLOAT_EQ(v.z, expected.z);
            EXPECT_NEAR((s.world.pose(b).position - before).x, expected.x * kStep, 1e-6f);
        }
        s.world.step(kStep);  // no force added: the velocity stays
        EXPECT_FLOAT_EQ(s.world.linearVelocity(b).x, expected.x);
    }
}

TEST(BodyMotion, DragScalesVelocityEachStep) {
    struct Case { float drag, angularDrag; };
    for (Case c : {Case{0, 0}, Case{1, 0.05f}, Case{5, 2}}) {
        SCOPED_TRACE(c.drag);
        PhysicsTestScene s;
        BodyHandle b = s.body({0, 0, 0}, false, false);
        s.world.createCollider(PhysicsTestScene::boxDesc({1, 1, 1}), b);
        s.world.setDrag(b, c.drag);
        s.world.setAngularDrag(b, c.angularDrag);
        s.world.setLinearVelocity(b, {10, 0, 0});
        s.world.setAngularVelocity(b, {0, 2, 0});
        s.world.step(kStep);
        EXPECT_FLOAT_EQ(s.world.linearVelocity(b).x, 10 / (1 + c.drag * kStep));
        EXPECT_NEAR(s.world.angularVelocity(b).y, 2 / (1 + c.angularDrag * kStep), 1e-5f);
    }
    // Falling with drag tends to g / drag.
    PhysicsTestScene s;
    BodyHandle b = s.body({0, 0, 0});
    s.world.setDrag(b, 2);
    for (int i = 0; i < 500; ++i) s.world.step(kStep);
    EXPECT_NEAR(s.world.linearVelocity(b).y, -9.81f / 2, 1e-3f);
}

// A box dropped with its centre beyond a ledge tips over unless its rotation is frozen.
TEST(BodyMotion, FreezeRotationKeepsBoxUpright) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        PhysicsTestScene s;
        s.staticBox({0, 0, 0}, {1, 1, 1});
        ColliderHandle box = s.boxBody({0.8f, 1.6f, 0}, {1, 1, 1});
        BodyHandle b = s.bodyOf(box);
        s.world.setFreezeRotation(b, frozen);
        s.world.setAngularVelocity(b, {0, 0, 3});  // ignored while frozen
        for (int i = 0; i < 50; ++i) s.world.step(kStep);
        float tilt = Angle(s.world.pose(b).rotation, Quat{});
        if (frozen) EXPECT_LT(tilt, 1e-3f);
        else EXPECT_GT(tilt, 10.0f);
    }
}

TEST(BodyMotion, KinematicSwitchKeepsPoseAndStartsFromSetVelocity) {
    PhysicsTestScene s;
    BodyHandle b = s.body({0, 5, 0});
    s.world.createCollider(PhysicsTestScene::boxDesc({1, 1, 1}), b);
    s.world.step(kStep);
    s.world.setKinematic(b, true);
    Pose held = s.world.pose(b);
    for (int i = 0; i < 10; ++i) s.world.step(kStep);
    EXPECT_EQ(s.world.pose(b).position, held.position);  // gravity does not move it
    EXPECT_EQ(s.world.linearVelocity(b), Vec3{});

    // A velocity set while kinematic does not move it, and is where the dynamic body starts.
    s.world.setLinearVelocity(b, {3, 0, 0});
    s.world.step(kStep);
    EXPECT_EQ(s.world.pose(b).position, held.position);
    s.world.setKinematic(b, false);
    EXPECT_EQ(s.world.pose(b).position, held.position);
    EXPECT_EQ(s.world.linearVelocity(b), (Vec3{3, 0, 0}));
    s.world.step(kStep);
    EXPECT_GT(s.world.pose(b).position.x, held.position.x);

    // Back and forth with nothing set: it starts again from rest where it was.
    s.world.setKinematic(b, true);
    Pose now = s.world.pose(b);
    s.world.setKinematic(b, false);
    EXPECT_EQ(s.world.pose(b).position, now.position);
    EXPECT_EQ(s.world.linearVelocity(b), Vec3{});

    // Created kinematic and given its collider meanwhile, then released: it falls.
    BodyHandle pinned = s.body({5, 5, 0}, true);
    s.world.createCollider(PhysicsTestScene::boxDesc({1, 1, 1}), pinned);
    s.world.step(kStep);
    s.world.setKinematic(pinned, false);
    for (int i = 0; i < 5; ++i) s.world.step(kStep);
    EXPECT_LT(s.world.pose(pinned).position.y, 4.95f);
}

TEST(BodyMotion, KinematicBodyMovedByPosePushesDynamicBody) {
    PhysicsTestScene s;
    s.staticBox({0, -0.5f, 0}, {20, 1, 4});
    ColliderHandle crate = s.boxBody({0, 0.5f, 0}, {1, 1, 1});
    ColliderHandle pusher = s.boxBody({-2, 0.5f, 0}, {1, 1, 1}, true);
    for (int i = 0; i < 30; ++i) s.world.step(kStep);  // settle
    for (int i = 0; i < 100; ++i) {
        s.world.setPose(s.bodyOf(pusher), {{-2 + 0.05f * i, 0.5f, 0}, {}});
        s.world.step(kStep);
    }
    EXPECT_NEAR(s.position(pusher).x, 2.95f, 1e-5f);  // not pushed back
    EXPECT_GT(s.position(crate).x, s.position(pusher).x + 0.9f);  // pushed ahead of it
}

// A few bodies, a kinematic mover and forces: two runs give identical bits.
std::vector<float> RunScenario() {
    PhysicsTestScene s;
    s.staticBox({0, -0.5f, 0}, {20, 1, 20});
    std::vector<BodyHandle> bodies;
    for (int i = 0; i < 4; ++i)
        bodies.push_back(s.bodyOf(s.boxBody({0.3f * i, 1.0f + 1.1f * i, 0.1f * i}, {1, 1, 1})));
    ColliderDesc ball;
    ball.shape = ShapeDesc::sphere(0.4f);
    BodyHandle rolling = s.body({-3, 2, 0});
    s.world.createCollider(ball, rolling);
    ColliderHandle mover = s.boxBody({3, 0.5f, 0}, {1, 1, 1}, true);
    std::vector<float> out;
    for (int step = 0; step < 200; ++step) {
        s.world.addForce(rolling, {5, 0, 0});
        s.world.setPose(s.bodyOf(mover), {{3 - 0.02f * step, 0.5f, 0}, Quat::angleAxis(step, {0, 1, 0})});
        s.world.step(kStep);
        for (BodyHandle b : bodies) {
            Pose p = s.world.pose(b);
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y,
                                   p.rotation.z, p.rotation.w});
        }
        out.push_back(float(s.world.events().size()));
    }
    return out;
}

TEST(BodyMotion, SameCallsGiveBitIdenticalPoses) {
    std::vector<float> first = RunScenario(), second = RunScenario();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A copy of a world goes on as the world would, under the same handles, and moving it
// moves nothing in the original; a box resting in the original begins no new contact in
// the copy. How deep a shape placed somewhere reaches into what is there.
TEST(BodyMotion, ACopyOfTheWorldGoesOnAloneAndTellsOverlaps) {
    PhysicsTestScene s;
    ColliderHandle floor = s.staticBox({0, -0.5f, 0}, {10, 1, 10});
    ColliderHandle resting = s.boxBody({3, 0.5f, 0}, {1, 1, 1});
    ColliderHandle falling = s.boxBody({0, 3, 0}, {1, 1, 1});
    for (int i = 0; i < 10; ++i) s.world.step(kStep);
    const Vec3 before = s.position(falling);
    std::unique_ptr<PhysicsWorld> copy = s.world.copy();
    int begins = 0;
    for (int i = 0; i < 150; ++i) {
        copy->step(kStep);
        for (const ContactEvent& e : copy->events())
            if (e.kind == ContactKind::ContactBegin && (e.a.collider == resting || e.b.collider == resting)) ++begins;
    }
    EXPECT_EQ(begins, 0) << "the resting box's contact goes on";
    EXPECT_NEAR(copy->pose(copy->bodyOf(falling)).position.y, 0.5f, 0.01f) << "it fell on the floor there";
    EXPECT_EQ(s.position(falling).y, before.y) << "and not here";
    s.world.setEnabled(floor, false);
    EXPECT_TRUE(copy->isEnabled(floor));

    s.world.setEnabled(floor, true);
    const BodyHandle box = s.bodyOf(falling);
    EXPECT_NEAR(s.world.overlapDepth(falling, {{0, 0.3f, 0}, {}}), 0.2f, 0.02f) << "0.2 into the floor";
    EXPECT_LT(s.world.overlapDepth(falling, {{0, 0.5f, 0}, {}}), 1e-4f) << "resting on it";
    EXPECT_EQ(s.world.overlapDepth(falling, s.world.pose(box)), 0) << "its own body never counts";
}

}  // namespace
}  // namespace engine::test
