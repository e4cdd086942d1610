#pragma once
// One level's solution: the blocks to place, where, and the tap on the penguin.
// The text form is described in docs/solution-format.md.
#include <optional>
#include <string>
#include <vector>

struct BlockPlacement {
    std::string kind;  // a player block name, such as "P_Square"
    int x = 0, y = 0;  // the cell of the block's pivot (its bottom-left cell): column, -row
    bool operator==(const BlockPlacement&) const = default;
};

struct LevelSolution {
    int level = 0;
    std::optional<int> par;  // the fewest blocks that win the level, when known
    std::vector<BlockPlacement> blocks;
    bool tap = false;
    int line = 0;  // where the level starts in its file

    // The text of this solution in the file's form.
    std::string Format() const;
};
