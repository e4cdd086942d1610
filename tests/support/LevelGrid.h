#pragma once
// A test level drawn as text: six rows of eight cells, '#' CubeBase, 'P' the penguin,
// 'G' the goal item, '.' empty; turned into a level text with its block list.
#include <array>
#include <string>

using LevelGrid = std::array<const char*, 6>;

inline std::string LevelTextOf(const LevelGrid& grid, const std::string& blockList = "#,P_Square,") {
    std::string text;
    for (const char* row : grid) {
        for (int c = 0; c < 8; ++c) {
            if (c) text += ',';
            switch (row[c]) {
            case '#': text += "CubeBase"; break;
            case 'P': text += "Penguin"; break;
            case 'G': text += "ItemPlayer"; break;
            default: break;
            }
        }
        text += '\n';
    }
    return text + blockList + "\n/,,,,,,,\n";
}
