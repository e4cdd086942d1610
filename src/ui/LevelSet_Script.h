#pragma once
// Level buttons: the level to play, and a start of the game scene at once.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class LevelSet_Script : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelSet_Script>& f);

    // index: a level number, 1 to 9.
    void LevelSelected(int index);
    // Keeps the world selected before.
    void OpenLevel();
};
