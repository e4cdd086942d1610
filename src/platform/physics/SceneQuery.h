#pragma once
// Ray casts and sphere sweeps against the colliders in a Bullet world. Triggers are left
// out unless asked for; only colliders on a layer of the mask count; the direction need
// not be of unit length. A sweep ignores every collider that the sphere already touches
// where it starts, so that a sweep along the ground it rests on does not hit the ground.
#include <optional>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionWorld;

namespace engine {

struct BodyRecord;
struct ColliderRecord;

class SceneQuery {
public:
    explicit SceneQuery(btCollisionWorld& world) : world_(world) {}

    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                      bool includeTriggers) const;
    // Every collider on the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                       bool includeTriggers) const;
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         uint32_t layerMask, bool includeTriggers) const;
    // Sweeps a convex shape placed at `from`. Unlike the sphere sweep, what the shape
    // touches where it starts is a hit at distance 0 (a shape resting on the ground has
    // nowhere to go); `self` and the colliders of `ignoredBody` are never hit.
    std::optional<RaycastHit> shapeCast(const btCollisionShape& shape, const Pose& from, Vec3 direction,
                                        float maxDistance, uint32_t layerMask, bool includeTriggers,
                                        const ColliderRecord* self, const BodyRecord* ignoredBody,
                                        CastTargets targets) const;

    // How deep the shape placed at `at` reaches into the solid colliders it overlaps (0
    // when it only touches or is clear); `self` and `ignoredBody`'s colliders never count.
    float overlapDepth(const btCollisionShape& shape, const Pose& at, const ColliderRecord* self,
                       const BodyRecord* ignoredBody) const;

    // How close counts as already touching at the start of a sweep.
    static constexpr float kStartTouch = 0.001f;

private:
    std::vector<RaycastHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                    bool includeTriggers, bool all) const;
    btCollisionWorld& world_;
};

}  // namespace engine
