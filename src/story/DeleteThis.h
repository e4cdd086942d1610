#pragma once
// Sends the player to the main menu before its first frame.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"

class DeleteThis : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DeleteThis>&) {}

protected:
    void Start() override;
};
