#pragma once
// What the world keeps for one collider. Internal to the physics module: see RecordLookup.h.
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

struct BodyRecord;

struct ColliderRecord {
    ColliderHandle handle;
    bool alive = false;
    ColliderDesc desc;
    BodyRecord* body = nullptr;    // null: static
    Pose staticPose;               // used when static
    const LayerMatrix* layers = nullptr;
    std::unique_ptr<btCollisionShape> shape;    // null when the description gives no shape
    std::unique_ptr<btCollisionObject> object;  // static colliders and body triggers
    bool objectInWorld = false;
    int childIndex = -1;  // place in the body's compound, -1 when not a child

    // In the world at all: enabled and with a usable shape.
    bool active() const { return alive && desc.enabled && shape != nullptr; }
    uint32_t layerBit() const { return 1u << desc.layer; }
};

}  // namespace engine
