#pragma once
// The player's blocks that have come to rest in the level, as a whole: kept for a retry
// when an attempt fails, brought back settled (their icons used) when the next attempt
// starts, and sent home together by the restart and clear buttons.
#include <vector>

class CubeMovement_SC;

class PlacedBlocks {
public:
    static std::vector<CubeMovement_SC*> All();
    // Keeps the placed blocks for the next attempt at the selected level.
    static void KeepForRetry();
    // Puts back what the last attempt at the selected level kept, each block taken from a
    // panel icon of its kind; returns how many came back.
    static int Restore();
    // Every block let go in the level, at rest or still falling, starts its way home;
    // returns how many.
    static int SendAllHome();
};
