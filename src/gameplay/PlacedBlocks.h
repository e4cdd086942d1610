#pragma once
// The player's blocks that have come to rest in the level, as a whole: kept for a retry
// when an attempt fails, brought back settled (their icons used) when the next attempt
// starts, sent home together by the restart and clear buttons, or the latest first by the
// undo button.
#include <vector>

class CubeMovement_SC;

class PlacedBlocks {
public:
    // In the order they were placed.
    static std::vector<CubeMovement_SC*> All();
    // Keeps the placed blocks for the next attempt at the selected level.
    static void KeepForRetry();
    // Puts back what the last attempt at the selected level kept, each block taken from a
    // panel icon of its kind; returns how many came back.
    static int Restore();
    // Every block let go in the level, at rest or still falling, starts its way home;
    // returns how many.
    static int SendAllHome();
    // The block let go last (at rest or still falling) starts its way home; false when
    // none is out.
    static bool SendLastHome();
    static bool AnyOut();
};
