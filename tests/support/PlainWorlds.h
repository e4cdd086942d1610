#pragma once
// World files of plain levels for tests that look at the screen: a penguin on row 4 at the
// left, the goal item at the right, a floor on row 5 with one gap, one square to place.
// Tests of the drawing use these so that they do not change with the level design.
#include <map>
#include <string>

inline std::map<int, std::string> PlainWorlds() {
    std::map<int, std::string> worlds;
    for (int w = 1; w <= 5; ++w) {
        std::string text;
        for (int l = 1; l <= 9; ++l) {
            if (l > 1) text += "/,,,,,,,\n";
            text += ",,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\nPenguin,,,,,,,ItemPlayer\n";
            int gap = 2 + (l + w) % 4;
            for (int c = 0; c < 8; ++c) text += std::string(c ? "," : "") + (c == gap ? "" : "CubeBase");
            text += "\n#,P_Square,\n";
        }
        text += "/,,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\nCubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n#,\n";
        worlds[w] = text;
    }
    return worlds;
}
