#pragma once
// What OnCollisionEnter receives: the other side of a contact that began in the last
// physics step. The references read as empty once their object is destroyed, so a
// callback may destroy either side safely.
#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace engine {

class Collider;
class RigidBody;

struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<RigidBody> rigidbody;  // its rigid body; empty for a static collider
    Ref<Object> object;        // the other collider's object
    Vec3 point;                // where the two touch
    Vec3 normal;               // from the other collider towards this one
};

}  // namespace engine
