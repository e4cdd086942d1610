#include "gameplay/AttemptRecord.h"

void AttemptRecord::Failed(int world, int level) {
    if (world != record().world || level != record().level) {
        record().world = world;
        record().level = level;
        record().fails = 0;
    }
    ++record().fails;
}

void AttemptRecord::Won(int world, int level) {
    if (world == 1 && level == 1) record().firstLevelWon = true;
    record().world = world;
    record().level = level;
    record().fails = 0;
}

int AttemptRecord::FailsInARow(int world, int level) {
    return world == record().world && level == record().level ? record().fails : 0;
}

