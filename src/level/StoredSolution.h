#pragma once
// The game's own stored solution of a level (assets/solutions), as the scenes read it: the
// label's par, the hint's ghosts and the first level's teaching hand. An unreadable file is
// one error line naming it and the caller.
#include "level/LevelSolution.h"
#include <optional>
#include <string>

class StoredSolution {
public:
    static std::optional<LevelSolution> Of(int world, int level, const std::string& caller);
};
