#pragma once
// Where a held block would come to rest if it were let go now: its snapped cell, then
// straight down with its own falling shape until it meets something, by the same rules
// that the fall and the settling apply (goes home outside the snap area, onto the penguin
// or the goal item, on a slope that would tip it, or with nothing below).
#include "platform/base/Math.h"
#include "platform/physics/PhysicsTypes.h"
#include <optional>

class CubeMovement_SC;
namespace engine {
class MeshCollider;
}

class BlockLanding {
public:
    // The resting position (z 0), or nothing when a release now sends the block home.
    static std::optional<engine::Vec3> Find(const CubeMovement_SC& block);
    // The fall alone, of `shape` let go at `cell`; with StaticOnly it falls through all
    // that moves with a body (the blocks placed, the penguin).
    static std::optional<engine::Vec3> Below(const engine::MeshCollider& shape, engine::Vec3 cell,
                                             engine::CastTargets targets = engine::CastTargets::Everything);
};
