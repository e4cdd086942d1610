#pragma once
// From a Bullet object back to the world's records. Internal to the physics module.
//
// A body is one btRigidBody whose shape is a compound of its solid colliders. A static
// collider, and a trigger collider of a body, is a btCollisionObject of its own (a trigger
// of a body follows the body after every step and every pose change), because Bullet's
// contact response is per object, not per compound child. Every Bullet object points
// back to its record through its user pointer, tagged by its user index.
#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"

namespace engine {

enum ObjectRole : int { kRoleNone = 0, kRoleBody = 1, kRoleCollider = 2 };

// The collider that a Bullet object (and compound child index, -1 if none) stands for.
inline ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
    case kRoleCollider:
        return static_cast<ColliderRecord*>(object->getUserPointer());
    case kRoleBody: {
        auto* body = static_cast<BodyRecord*>(object->getUserPointer());
        if (childIndex >= 0 && childIndex < int(body->children.size())) return body->children[childIndex];
        return body->children.size() == 1 ? body->children[0] : nullptr;
    }
    default:
        return nullptr;
    }
}

// The body that a Bullet object belongs to (null for static colliders and queries).
inline const BodyRecord* BodyOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kRoleBody) return static_cast<const BodyRecord*>(object->getUserPointer());
    if (object->getUserIndex() == kRoleCollider) return static_cast<const ColliderRecord*>(object->getUserPointer())->body;
    return nullptr;
}

// The layers a Bullet object may collide on (the union of a compound's children).
inline uint32_t LayersOf(const btCollisionObject* object) {
    if (!object) return 0;
    if (object->getUserIndex() == kRoleBody) return static_cast<const BodyRecord*>(object->getUserPointer())->solidLayers;
    if (object->getUserIndex() == kRoleCollider)
        return static_cast<const ColliderRecord*>(object->getUserPointer())->layerBit();
    return 0;
}

inline ColliderRef RefOf(const ColliderRecord& collider) {
    ColliderRef ref;
    ref.collider = collider.handle;
    ref.colliderUser = collider.desc.user;
    if (collider.body) {
        ref.body = collider.body->handle;
        ref.bodyUser = collider.body->desc.user;
    }
    return ref;
}

inline bool IsTriggerObject(const btCollisionObject* object) {
    return object && object->getUserIndex() == kRoleCollider &&
           static_cast<const ColliderRecord*>(object->getUserPointer())->desc.trigger;
}

}  // namespace engine
