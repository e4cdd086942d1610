/*
 * Takes the block list out of a level text and cuts it into entries.
 */
#include "level/LevelText.h"

std::optional<std::string> LevelText::BlockList(std::string_view level, char listSep) {
    auto pieces = CutText(level, listSep);
    if (pieces.size() < 2) return std::nullopt;
    return pieces[1];
}

std::vector<std::string> LevelText::BlockEntries(std::string_view list) {
    std::vector<std::string> fields = CutText(list, kCellSep);
    std::vector<std::string> out;
    // ",P_Square,,P_Rectangle" gives only P_Square, because the empty field stops the loop.
    for (size_t i = 1; i < fields.size() && fields[i].size() >= 2; ++i) out.push_back(fields[i]);
    return out;
}
