/*
 * Holds a single streak, for the level last failed or won: two fails at one level, then one at
 * another, leave a count of 1, and the first level then reads 0.
 */
#include "gameplay/AttemptRecord.h"

void AttemptRecord::Failed(int world, int level) {
    if (world != s_world || level != s_level) {
        s_world = world;
        s_level = level;
        s_fails = 0;
    }
    ++s_fails;
}

void AttemptRecord::Won(int world, int level) {
    if (world == 1 && level == 1) s_firstLevelWon = true;
    s_world = world;
    s_level = level;
    s_fails = 0;
}

int AttemptRecord::FailsInARow(int world, int level) {
    return world == s_world && level == s_level ? s_fails : 0;
}

void AttemptRecord::Reset() {
    s_world = s_level = s_fails = 0;
    s_firstLevelWon = false;
}
