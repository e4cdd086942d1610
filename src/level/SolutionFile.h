#pragma once
// Reads a world's solution file (docs/solution-format.md): one entry per level.
#include "level/LevelSolution.h"
#include <string>
#include <vector>

class SolutionFile {
public:
    // False with `error` naming the file and line of the first fault.
    static bool Parse(const std::string& text, const std::string& fileName, std::vector<LevelSolution>& out,
                      std::string& error);
    static bool Read(const std::string& path, std::vector<LevelSolution>& out, std::string& error);
    // The file of world w below the folder ("" = the bundled assets/solutions).
    static std::string PathOf(int world, const std::string& folder = "");
    static const LevelSolution* Find(const std::vector<LevelSolution>& solutions, int level);
    static bool IsBlockName(const std::string& name);
};
