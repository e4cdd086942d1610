#pragma once
// Where a block let go at a cell comes to rest by geometry alone: straight down with its
// falling shape until it meets something, by the rules of the fall and the settling (goes
// home onto the penguin or the goal item, on a slope that would tip it, or with nothing
// below). The hint's solution blocks fall this way, through what the player placed; the
// held block's preview plays its release out instead (DropRehearsal).
#include "platform/base/Math.h"
#include "platform/physics/PhysicsTypes.h"
#include <optional>

class CubeMovement_SC;
namespace engine {
class MeshCollider;
}

class BlockLanding {
public:
    // The fall alone, of `shape` let go at `cell`; with StaticOnly it falls through all
    // that moves with a body (the blocks placed, the penguin).
    static std::optional<engine::Vec3> Below(const engine::MeshCollider& shape, engine::Vec3 cell,
                                             engine::CastTargets targets = engine::CastTargets::Everything);
};
