// The scene components on the physics world: bodies and Transforms moving together,
// the collider kinds, layers, the hit record, the callbacks of both sides and repeatable runs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ComponentScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

Lines TakeLines() {
    Lines l = ContactLog::Lines();
    ContactLog::Lines().clear();
    return l;
}

TEST(PhysicsComponents, BodyFallsOntoStaticFloorAndTransformFollows) {
    ComponentScene s;
    s.box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Object* box = s.box("box", {0, 3, 0}, {1, 1, 1}, true);
    s.frames(150);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.01f);
    EXPECT_EQ(box->transform().position(), box->GetComponent<RigidBody>()->position());
}

// Code that moves the object moves the body at once, dynamic or kinematic, and the
// write-back after a step does not undo it.
TEST(PhysicsComponents, MovingTheTransformMovesTheBody) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic);
        ComponentScene s;
        Object* box = s.box("box", {0, 0, 0}, {1, 1, 1}, true);
        auto* rb = box->GetComponent<RigidBody>();
        rb->setUseGravity(false);
        rb->setKinematic(kinematic);
        box->transform().setPosition({4, 2, 0});
        EXPECT_EQ(rb->position(), (Vec3{4, 2, 0}));
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({4, 5, 0}, {0, -1, 0}, hit, 10));
        s.frames(3);
        EXPECT_EQ(box->transform().position(), (Vec3{4, 2, 0}));
    }
}

TEST(PhysicsComponents, KinematicSwitchHoldsAndReleases) {
    ComponentScene s;
    Object* box = s.box("box", {0, 5, 0}, {1, 1, 1}, true);
    auto* rb = box->GetComponent<RigidBody>();
    rb->setKinematic(true);
    s.frames(20);
    EXPECT_EQ(box->transform().position().y, 5.0f);
    rb->setKinematic(false);
    s.frames(30);
    EXPECT_LT(box->transform().position().y, 4.0f);
    rb->setKinematic(true);
    float y = box->transform().position().y;
    s.frames(5);
    EXPECT_EQ(box->transform().position().y, y);
    EXPECT_EQ(rb->velocity(), Vec3{});
}

// A continuous force of f changes the velocity by f / m * step in the next step.
TEST(PhysicsComponents, AddForceIsMassDependent) {
    for (float mass : {1.0f, 4.0f}) {
        ComponentScene s;
        Object* box = s.box("box", {0, 0, 0}, {1, 1, 1}, true);
        auto* rb = box->GetComponent<RigidBody>();
        rb->setUseGravity(false);
        rb->setMass(mass);
        rb->AddForce({100, 0, 0});
        s.frames(1);
        EXPECT_FLOAT_EQ(rb->velocity().x, 100 / mass * ComponentScene::kStep);
    }
}

// Each kind, static under a ray from above: the top where its shape says, scaled with the
// object, gone when disabled, moved with the object.
TEST(PhysicsComponents, ColliderKindsAnswerRaysWhereTheirShapeIs) {
    static Mesh cube = Mesh::box({1, 1, 1});
    struct Case {
        const char* kind;
        std::function<Collider*(Object*)> add;
        float top;  // above the object's origin, at scale 1
    };
    const Case cases[] = {
        {"box", [](Object* o) { auto* c = o->AddComponent<BoxCollider>(); c->setSize({1, 2, 1}); c->setCenter({0, 0.5f, 0}); return c; }, 1.5f},
        {"sphere", [](Object* o) { auto* c = o->AddComponent<SphereCollider>(); c->setRadius(0.25f); return c; }, 0.25f},
        {"capsule", [](Object* o) { auto* c = o->AddComponent<CapsuleCollider>(); c->setRadius(0.3f); c->setHeight(1); return c; }, 0.5f},
        {"mesh", [](Object* o) { auto* c = o->AddComponent<MeshCollider>(); c->setSharedMesh(&cube); return c; }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ComponentScene s;
        Object* o = s.object("thing", {2, 0, 0});
        Collider* collider = c.add(o);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit, 20));
        EXPECT_NEAR(hit.point.y, c.top, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
        o->transform().setLocalScale({2, 2, 2});
        ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit, 20));
        EXPECT_NEAR(hit.point.y, 2 * c.top, 1e-3f);
        o->transform().setPosition({5, 1, 0});
        EXPECT_FALSE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit, 20));
        ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, 20));
        EXPECT_NEAR(hit.point.y, 1 + 2 * c.top, 1e-3f);
        collider->setEnabled(false);
        EXPECT_FALSE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, 20));
        collider->setEnabled(true);
        EXPECT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, 20));
        o->SetActive(false);
        EXPECT_FALSE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit, 20));
    }
}

TEST(PhysicsComponents, MeshColliderSwapsItsMeshAtRunTime) {
    static Mesh cube = Mesh::box({1, 1, 1});
    static Mesh tall = Mesh::box({1, 3, 1});
    ComponentScene s;
    Object* o = s.object("block", {0, 0, 0});
    o->AddComponent<RigidBody>()->setKinematic(true);
    auto* mc = o->AddComponent<MeshCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20)) << "no mesh, no collider";
    mc->setSharedMesh(&cube);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    mc->setSharedMesh(&tall);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    EXPECT_EQ(hit.rigidbody.get(), o->GetComponent<RigidBody>()) << "still on its body";
}

// The hit names collider, body and object; a static collider has no body and names its
// own object. Only the mask's layers count, and a change of layer is followed.
TEST(PhysicsComponents, HitRecordAndLayers) {
    ComponentScene s;
    Object* floor = s.box("floor", {0, -0.5f, 0}, {10, 1, 10}, false, 7);
    Object* crate = s.box("crate", {3, 0.5f, 0}, {1, 1, 1}, true, 6);
    crate->GetComponent<RigidBody>()->setKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10, 1u << 6));
    EXPECT_EQ(hit.object.get(), crate);
    EXPECT_EQ(hit.collider.get(), crate->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody.get(), crate->GetComponent<RigidBody>());
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10, 1u << 7));
    EXPECT_EQ(hit.object.get(), floor);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10, 1u << 3));
    crate->setLayer(3);
    s.frames(1);
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10, 1u << 3));
    EXPECT_EQ(hit.object.get(), crate);
    // A sweep along the floor it starts on does not hit the floor.
    EXPECT_FALSE(Physics::SphereCast({-3, 0.3f, 0}, 0.3f, {1, 0, 0}, hit, 2, 1u << 7));
    EXPECT_TRUE(Physics::SphereCast({-3, 0.3f, 0}, 0.3f, {1, 0, 0}, hit, 10, 1u << 3));
    EXPECT_EQ(hit.object.get(), crate);
    // Destroyed: out of every query at once, though its memory lasts to the end of the frame.
    Destroy(crate);
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10, 1u << 3));
}

// Contacts of every kind of pair reach both objects once; triggers report every step and
// once more when they end, also when one side is disabled.
TEST(PhysicsComponents, CallbacksReachBothSides) {
    ComponentScene s;
    Object* floor = s.box("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->AddComponent<ContactLog>();
    Object* box = s.box("box", {0, 0.6f, 0}, {1, 1, 1}, true);
    box->AddComponent<ContactLog>();
    s.frames(10);
    EXPECT_EQ(TakeLines(), (Lines{"floor enter box", "box enter floor"}));

    Object* zone = s.box("zone", {4, 0.5f, 0});
    zone->GetComponent<BoxCollider>()->setTrigger(true);
    zone->AddComponent<ContactLog>();
    Object* held = s.box("held", {4, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true);
    held->GetComponent<RigidBody>()->setKinematic(true);  // kinematic over static
    held->AddComponent<ContactLog>();
    s.frames(2);
    EXPECT_EQ(TakeLines(), (Lines{"zone stay held", "held stay zone", "zone stay held", "held stay zone"}));
    held->GetComponent<BoxCollider>()->setEnabled(false);
    s.frames(2);
    EXPECT_EQ(TakeLines(), (Lines{"zone exit held", "held exit zone"}));
}

// A callback that destroys the other side: the other hears nothing of that contact.
TEST(PhysicsComponents, DestroyedInACallbackHearsNothingMore) {
    ComponentScene s;
    Object* floor = s.box("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->AddComponent<ContactLog>()->destroyOther = true;
    Object* box = s.box("box", {0, 0.6f, 0}, {1, 1, 1}, true);
    box->AddComponent<ContactLog>();
    s.frames(10);
    EXPECT_EQ(TakeLines(), (Lines{"floor enter box"}));
    EXPECT_EQ(s.scenes.Find("box"), nullptr);
}

// The same scene stepped twice gives the same poses bit for bit.
TEST(PhysicsComponents, RunsRepeatBitForBit) {
    auto run = [] {
        ComponentScene s;
        s.box("floor", {0, -0.5f, 0}, {10, 1, 10});
        std::vector<Object*> boxes;
        for (int i = 0; i < 6; ++i) {
            boxes.push_back(s.box("b" + std::to_string(i), {0.3f * i, 1.0f + 1.1f * i, 0.1f * i}, {1, 1, 1}, true));
            boxes.back()->transform().setRotation(Quat::euler(0, 0, 7.0f * i));
        }
        s.frames(200);
        std::vector<float> out;
        for (Object* b : boxes) {
            Vec3 p = b->transform().position();
            Quat q = b->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace engine::test
