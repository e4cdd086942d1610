#include "platform/physics/CollisionFilter.h"
#include <mutex>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/RecordLookup.h"

namespace engine {

bool CollisionFilter::mayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    const BodyRecord* bodyA = BodyOf(a);
    const BodyRecord* bodyB = BodyOf(b);
    if (!bodyA && !bodyB) return false;
    // Also keeps a body's triggers, which are separate objects, from pairing with the body itself.
    if (bodyA == bodyB) return false;
    return layers_.anyCollide(LayersOf(a), LayersOf(b));
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return mayPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                   static_cast<const btCollisionObject*>(b->m_clientObject));
}

bool CollisionFilter::childShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    auto* colliderA = static_cast<const ColliderRecord*>(a->getUserPointer());
    auto* colliderB = static_cast<const ColliderRecord*>(b->getUserPointer());
    if (!colliderA || !colliderB) return true;  // a query shape
    // If a compound has children on layers 1 and 2 and meets layer 3, which collides only with 2,
    // the object pair passes but the child on layer 1 is rejected here.
    return colliderA->layers->collides(colliderA->desc.layer, colliderB->desc.layer);
}

// Bullet keeps these process-wide: set once, for every world of every thread.
void CollisionFilter::installChildCallbacks() {
    static std::once_flag once;
    std::call_once(once, [] {
        gCompoundChildShapePairCallback = &CollisionFilter::childShapesMayTouch;
        gCompoundCompoundChildShapePairCallback = &CollisionFilter::childShapesMayTouch;
    });
}

}  // namespace engine
