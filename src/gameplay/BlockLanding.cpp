#include "gameplay/BlockLanding.h"
#include "gameplay/CubeMovement_SC.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include <cmath>

using namespace engine;

std::optional<Vec3> BlockLanding::Below(const MeshCollider& shape, Vec3 cell, CastTargets targets) {
    RaycastHit hit;
    // Below the lowest height a falling block may reach there is nothing to land on.
    float depth = cell.y - CubeMovement_SC::kLostBelow;
    if (!Physics::ColliderCast(shape, cell, {0, -1, 0}, hit, depth, kAllLayers, targets)) return std::nullopt;
    Object* other = hit.object.get();
    if (other && (other->CompareTag("Player") || other->CompareTag("ItemPlayer"))) return std::nullopt;
    // A face that leans more than the settling allows tips the block, and it goes home.
    static const float kUpright = std::cos(CubeMovement_SC::kMaxTiltDegrees * 3.14159265f / 180);
    if (hit.normal.y < kUpright) return std::nullopt;
    return Vec3{cell.x, cell.y - hit.distance, 0};
}
