#pragma once
// Turns a shape description into a Bullet shape, centred on its own origin (the
// description's centre is applied by whoever places the shape).
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class ShapeBuilder {
public:
    // Bullet pads convex shapes by a margin; ours is small so that boxes laid face to
    // face on a unit grid do not overlap, and a hull is shrunk by it first.
    static constexpr float kConvexMargin = 0.01f;

    // Null (with an error line) when the description makes no solid: no points, or
    // sizes that are not finite.
    static std::unique_ptr<btCollisionShape> build(const ShapeDesc& desc);
};

}  // namespace engine
