#pragma once
// A level as a short code to share in a chat message: letters and digits only (no I, L, O
// or U, and those three read as 1, 1 and 0 when typed), case ignored, at most 24 characters
// for an 8x6 level with a full panel. It holds the look, which cells are level blocks, the
// penguin's and the goal's cells, the panel's blocks in order, and a 16-bit check over all
// of them, so a mistyped or cut code is refused rather than read as another level.
#include "level/LevelDraft.h"
#include <array>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

class LevelCode {
public:
    // What a code holds, as numbers: a code of any numbers can be written (the tests write
    // codes of unknown looks and blocks), and Decode judges them.
    struct Fields {
        unsigned version = 1;
        unsigned look = 1;  // 1 to 5
        std::array<bool, LevelDraft::kCells> blocks{};
        unsigned penguin = 0, goal = 0;  // cell indexes, row by row
        std::vector<unsigned> kinds;     // indexes into LevelDraft::Kinds()
    };
    static std::string Write(const Fields& fields);

    // The code of a level with its penguin and goal placed; nullopt without them.
    static std::optional<std::string> Encode(const LevelDraft& level);
    // The level of a code; nullopt with one line for the player in `fault` when the code is
    // refused.
    static std::optional<LevelDraft> Decode(std::string_view code, std::string& fault);
};
