#pragma once
// What the game remembers of the attempts in this run, across reloads of the game scene:
// how many attempts at one level failed in a row (the hint button waits for two), and
// whether world 1's level 1 has been won (its guide then stops). Nothing is stored.
#include "platform/base/Context.h"

class AttemptRecord {
public:
    static void Failed(int world, int level);
    static void Won(int world, int level);
    // Failed attempts in a row at this level, the last attempt included.
    static int FailsInARow(int world, int level);
    static bool FirstLevelWon() { return record().firstLevelWon; }

private:
    // The bound context's: each simulation has its own.
    struct Record {
        int world = 0, level = 0, fails = 0;
        bool firstLevelWon = false;
    };
    static Record& record() { return engine::Context::current().slot<Record>(); }
};
