#pragma once
// Bullet's dispatcher with our pair rule (CollisionFilter) in place of its own, which
// drops every pair where neither side is dynamic or awake.
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "platform/physics/CollisionFilter.h"

namespace engine {

class PhysicsDispatcher : public btCollisionDispatcher {
public:
    PhysicsDispatcher(btCollisionConfiguration* configuration, const CollisionFilter& filter)
        : btCollisionDispatcher(configuration), filter_(filter) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return filter_.mayPair(a, b);
    }

private:
    const CollisionFilter& filter_;
};

}  // namespace engine
