#pragma once
// Checks a world file the way the game will read it and names every fault a level author
// would want to hear about, with its world, level, line and column.
#include <ostream>
#include <string>
#include <vector>

struct LevelFault {
    int world = 0, level = 0;  // level 10 is the ending stage
    int line = 0;              // 1-based line of the world file
    int column = 0;            // 1-based cell of that line (0: the line as a whole)
    std::string message;
    bool warning = false;      // the game plays it as the author likely meant: no fault
    std::string text() const;
};

class LevelChecker {
public:
    static constexpr int kRows = 6, kColumns = 8, kLevels = 9;
    // The icons the block panel shows whole: four rows of two. A fifth row lies across the
    // screen's bottom edge, under the hint button, and the rows after it below the screen.
    static constexpr int kPanelIcons = 8;
    static std::vector<LevelFault> CheckWorld(int world, const std::string& fileText);
    // A file of the player's levels: any number of levels cut at '/', with no ending stage;
    // its faults name the level by its number alone (world 0).
    static std::vector<LevelFault> CheckLevels(const std::string& fileText);
    // Reads world1.txt .. world5.txt of dir, writes one line per fault and warning (or a
    // summary per world when it has no fault); `dir` may also be a file of the player's
    // levels (MyLevels.txt), checked level by level. Returns the number of faults, warnings aside.
    static int CheckFolder(const std::string& dir, std::ostream& out);
    static bool IsPlayerBlock(const std::string& name);
};
