#pragma once
// Where the blocks of a level's solution come to rest when they are let go in turn, each
// at its cell: each falls as a released block does, onto the level and the solution's
// blocks before it, and through whatever the player has placed. The hint's ghosts stand
// there, where the drop preview of the same release stands.
#include "level/LevelSolution.h"
#include "platform/base/Math.h"
#include <vector>

class SolutionLanding {
public:
    // One resting position (z 0) per block, of the kinds the level's panel hands out; a
    // block that would go home, or of a kind the panel lacks, keeps its cell.
    static std::vector<engine::Vec3> Rest(const std::vector<BlockPlacement>& blocks);

    // The layer of the stand-ins that fall: it touches no other, so they disturb nothing.
    static constexpr int kStandInLayer = 31;
};
