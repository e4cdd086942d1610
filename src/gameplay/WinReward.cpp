#include "gameplay/WinReward.h"

#include "gameplay/CubeMovement_SC.h"
#include "platform/scene/SceneManager.h"
#include "progress/LevelRecords.h"
#include "ui/LevelLabel_SC.h"

using namespace engine;

int WinReward::BlocksInTheLevel() {
    int n = 0;
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
        if (b->object().alive() && b->IsOut()) ++n;
    return n;
}

WinReward WinReward::Unrecorded(std::optional<int> par) {
    WinReward r;
    r.blocks = BlocksInTheLevel();
    r.stars = LevelRecords::Stars(r.blocks, par);
    return r;
}

WinReward WinReward::RecordWin(int world, int level) {
    WinReward r;
    r.blocks = BlocksInTheLevel();
    r.stars = LevelRecords::Stars(r.blocks, LevelLabel_SC::ParOf(world, level));
    LevelRecords records = LevelRecords::Load();
    const std::optional<int> before = records.Fewest(world, level);
    r.newBest = records.RecordWin(world, level, r.blocks);
    if (records.Fewest(world, level) != before) records.Save();
    return r;
}
