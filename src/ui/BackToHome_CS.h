#pragma once
// The game scene's way home: the next visit opens with the intro picture again, the game
// music stops and the main menu loads.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class BackToHome_CS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BackToHome_CS>& f);
    void Back();
};
