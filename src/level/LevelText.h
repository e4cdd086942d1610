#pragma once
// The grammar of the world files, written once for the game, the panel, the checker and the
// tools: a world is cut at '/' into level texts (the tenth piece is the ending stage); a
// level's rows are its lines, from level 2 on starting at line 1 (line 0 is the rest of the
// line that held the '/'); a row's cells are its pieces at ','; the block list is the text
// between the level's first and second '#'.
#include "level/TextCut.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelText {
public:
    static constexpr char kLevelSep = '/', kRowSep = '\n', kCellSep = ',', kListSep = '#';

    static std::vector<std::string> CutWorld(std::string_view world, char levelSep = kLevelSep) {
        return CutText(world, levelSep);
    }
    // The line of level `level`'s text (1-based) that holds its first row.
    static int FirstRowLine(int level) { return level < 2 ? 0 : 1; }
    static std::vector<std::string> Lines(std::string_view level, char rowSep = kRowSep) { return CutText(level, rowSep); }
    static std::vector<std::string> Cells(std::string_view row, char cellSep = kCellSep) { return CutText(row, cellSep); }

    // The uncut block list, or nullopt when the level has no '#'.
    static std::optional<std::string> BlockList(std::string_view level, char listSep = kListSep);
    // The entries the panel reads from a block list: the pieces at ',' after the first, up
    // to the first one shorter than two characters, which ends the list. Nothing is trimmed.
    static std::vector<std::string> BlockEntries(std::string_view list);
};
