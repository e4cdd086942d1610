#pragma once
// What the world keeps for one rigid body. Internal to the physics module: see RecordLookup.h.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

struct ColliderRecord;

struct BodyRecord {
    BodyHandle handle;
    bool alive = false;
    BodyDesc desc;  // pose is not kept here: Bullet holds the live pose
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> colliders;  // attached, in attach order
    std::vector<ColliderRecord*> children;   // compound child index -> collider
    uint32_t solidLayers = 0;                // layers of the compound's children
    Vec3 force;                              // accumulated for the next step
    // A kinematic body is moved by its pose; the velocity set meanwhile is kept here
    // and becomes the real one when the body turns dynamic again.
    Vec3 heldLinearVelocity;
    Vec3 heldAngularVelocity;
};

}  // namespace engine
