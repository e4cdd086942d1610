#pragma once
// The mute button: toggles the sound manager's mute state.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class MuteButton_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MuteButton_SC>& f) { f.operation("MuteBtn", &MuteButton_SC::MuteBtn); }
    void MuteBtn();
};
