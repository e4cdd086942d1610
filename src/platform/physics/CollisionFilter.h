#pragma once
// Decides which Bullet objects are tested against each other at all, for the broadphase
// (as its pair filter) and for the dispatcher. Unlike Bullet's default, a pair in which
// neither side is dynamic (kinematic-static, kinematic-kinematic, triggers) is kept, so
// that it is reported; Bullet itself still gives such pairs no contact response.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "platform/physics/LayerMatrix.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class CollisionFilter : public btOverlapFilterCallback {
public:
    explicit CollisionFilter(const LayerMatrix& layers) : layers_(layers) {}

    // Never two static colliders, never two parts of one body, and only on layers
    // that collide.
    bool mayPair(const btCollisionObject* a, const btCollisionObject* b) const;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    // For the children of compound shapes, which Bullet pairs below the object level:
    // installed as Bullet's (process-wide) child pair callbacks; it finds the layer
    // matrix through the colliders, so several worlds can coexist.
    static bool childShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b);
    static void installChildCallbacks();

private:
    const LayerMatrix& layers_;
};

}  // namespace engine
