#pragma once
// The button of a world's ending that goes on to the next world: it starts the next
// world's level 1 as the selection screen would, with that world's intro picture.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class NextWorld_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NextWorld_SC>& f) { f.operation("StartNextWorld", &NextWorld_SC::StartNextWorld); }
    void StartNextWorld();
};
