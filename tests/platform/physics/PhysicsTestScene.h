#pragma once
// A physics world with shorthands for the boxes and bodies the tests build, and a
// counter of the events of a pair over many steps.
#include <functional>

#include "platform/physics/PhysicsWorld.h"

namespace engine::test {

constexpr float kStep = 0.02f;

struct PhysicsTestScene {
    PhysicsWorld world;

    static ColliderDesc boxDesc(Vec3 size, int layer = 0, bool trigger = false) {
        ColliderDesc desc;
        desc.shape = ShapeDesc::box(size);
        desc.layer = layer;
        desc.trigger = trigger;
        return desc;
    }
    ColliderHandle staticBox(Vec3 position, Vec3 size, int layer = 0, bool trigger = false) {
        return world.createStaticCollider(boxDesc(size, layer, trigger), {position, {}});
    }
    BodyHandle body(Vec3 position, bool kinematic = false, bool gravity = true) {
        BodyDesc desc;
        desc.pose.position = position;
        desc.kinematic = kinematic;
        desc.useGravity = gravity;
        return world.createBody(desc);
    }
    // A body carrying one box; returns the box.
    ColliderHandle boxBody(Vec3 position, Vec3 size, bool kinematic = false, int layer = 0, bool trigger = false) {
        return world.createCollider(boxDesc(size, layer, trigger), body(position, kinematic));
    }
    BodyHandle bodyOf(ColliderHandle c) const { return world.bodyOf(c); }
    Vec3 position(ColliderHandle c) const { return world.pose(world.bodyOf(c)).position; }

    static bool isPair(const ContactEvent& e, ColliderHandle a, ColliderHandle b) {
        return (e.a.collider == a && e.b.collider == b) || (e.a.collider == b && e.b.collider == a);
    }
    int countNow(ContactKind kind, ColliderHandle a, ColliderHandle b) const {
        int n = 0;
        for (const ContactEvent& e : world.events()) n += e.kind == kind && isPair(e, a, b);
        return n;
    }
    // Steps n times, running `before` ahead of each step; counts the pair's events of a kind.
    int stepAndCount(int n, ContactKind kind, ColliderHandle a, ColliderHandle b,
                     const std::function<void(int)>& before = {}) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            if (before) before(i);
            world.step(kStep);
            count += countNow(kind, a, b);
        }
        return count;
    }
};

}  // namespace engine::test
