#include "level/StoredSolution.h"

#include "level/SolutionFile.h"
#include "level/TriedLevel.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"

std::optional<LevelSolution> StoredSolution::Of(int world, int level, const std::string& caller) {
    // The tried level's hint and par are the win its search found, never a shipped level's.
    if (TriedLevel::Active()) return TriedLevel::Current().solution;
    std::vector<LevelSolution> solutions;
    std::string error;
    if (!SolutionFile::Read(engine::Assets::Resolve("solutions/world" + std::to_string(world) + ".txt"), solutions, error)) {
        engine::Log::Error(caller + ": " + error);
        return std::nullopt;
    }
    const LevelSolution* s = SolutionFile::Find(solutions, level);
    return s ? std::optional<LevelSolution>(*s) : std::nullopt;
}
