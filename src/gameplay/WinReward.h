#pragma once
// What a win earns: the blocks it took against the level's par (as the level label shows
// it), and whether it beat the player's fewest before. Recording it keeps the fewest in the
// level records file.
#include <optional>

struct WinReward {
    int blocks = 0;
    int stars = 0;
    bool newBest = false;

    // The win of the selected level with the player's blocks now in it.
    static WinReward RecordWin(int world, int level);
    // The same win, kept nowhere (a level of the player's own, against its par).
    static WinReward Unrecorded(std::optional<int> par);
    // The player's blocks let go in the level (at rest, or falling when the run began).
    static int BlocksInTheLevel();
};
