#pragma once
// What the editor says of a level under its grid: whether it can be played at all, and what
// the par search found (the fewest blocks, the blocks to spare, or why no win counts).
#include "autoplay/ParSearch.h"
#include "level/LevelDraft.h"
#include "level/LevelSolution.h"
#include <optional>
#include <string>
#include <vector>

struct LevelVerdict {
    // Unsearched: the search's game could not start (its folder, its scene data), so nothing
    // is known of the level; never reported as a level without a win.
    enum class Kind { PlaceThePenguin, PlaceTheGoal, TooEasy, Solved, NoWin, ShovedOnly, TimingOnly, Unsearched };
    Kind kind = Kind::NoWin;
    int blocks = 0;  // Solved: the par
    int spare = 0;   // Solved: blocks of the panel no win needs
    std::optional<LevelSolution> solution;  // TooEasy, Solved: the win found

    // A level that needs no search to judge (no penguin, no goal); nullopt when it does.
    static std::optional<LevelVerdict> WithoutSearch(const LevelDraft& level);
    static LevelVerdict Of(const LevelDraft& level, const ParSearch::Result& found);

    bool winnable() const { return kind == Kind::TooEasy || kind == Kind::Solved; }
    // The lines shown, one or two: "Solved with 3 blocks (par 3)", "2 blocks are never needed".
    std::vector<std::string> Lines() const;
};
