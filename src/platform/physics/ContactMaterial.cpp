#include "platform/physics/ContactMaterial.h"
#include <mutex>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/RecordLookup.h"

namespace engine {

bool ContactMaterial::mix(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                          const btCollisionObjectWrapper* b, int, int indexB) {
    const ColliderRecord* colliderA = ColliderOf(a->getCollisionObject(), indexA);
    const ColliderRecord* colliderB = ColliderOf(b->getCollisionObject(), indexB);
    // Without both colliders the point keeps the values Bullet combined before this call.
    if (!colliderA || !colliderB) return false;
    // Frictions of 0.6 and 0.2 give 0.4.
    point.m_combinedFriction = (colliderA->desc.friction + colliderB->desc.friction) * 0.5f;
    point.m_combinedRestitution = (colliderA->desc.restitution + colliderB->desc.restitution) * 0.5f;
    return true;
}

// Bullet keeps the callback process-wide: set once, for every world of every thread.
void ContactMaterial::install() {
    static std::once_flag once;
    std::call_once(once, [] { gContactAddedCallback = &ContactMaterial::mix; });
}

}  // namespace engine
