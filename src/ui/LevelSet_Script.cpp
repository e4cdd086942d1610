/*
 * Choosing a level and opening the game scene are separate operations. LevelSelected has to run
 * before OpenLevel for a new choice to count, because OpenLevel only loads scene 1.
 */
#include "ui/LevelSet_Script.h"

#include "level/DataReader_SC.h"
#include "platform/scene/SceneManager.h"

void LevelSet_Script::Describe(engine::Fields<LevelSet_Script>& f) {
    f.operation("LevelSelected", &LevelSet_Script::LevelSelected).operation("OpenLevel", &LevelSet_Script::OpenLevel);
}

void LevelSet_Script::LevelSelected(int index) {
    if (DataReader_SC* reader = DataReader_SC::Instance()) reader->SetSelectedLevel(index);
}

void LevelSet_Script::OpenLevel() { engine::Scenes::Load(1); }
