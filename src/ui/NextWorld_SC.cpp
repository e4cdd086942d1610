#include "ui/NextWorld_SC.h"

#include "level/DataReader_SC.h"
#include "platform/scene/SceneManager.h"
#include "progress/ItemPlayer_SC.h"

using namespace engine;

void NextWorld_SC::StartNextWorld() {
    DataReader_SC* reader = DataReader_SC::Instance();
    if (!reader || reader->getSelectedWorld() < 1 || reader->getSelectedWorld() >= 5) return;
    reader->SetSelectedWorld(reader->getSelectedWorld() + 1);
    reader->SetSelectedLevel(1);
    // A new world opens with its intro, as when it is chosen in the menu.
    if (ItemPlayer_SC* progress = ItemPlayer_SC::Instance()) progress->startAnimation = false;
    Scenes::Load(1);
}
