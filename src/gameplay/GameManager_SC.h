#pragma once
// The game scene's run switch: plays the game music, and on the first press that reaches
// the penguin (a ray from the main camera on the penguin's layer only) starts its run,
// hides the grid panel and ignores every later press.
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <cstdint>

class GameManager_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<GameManager_SC>& f);
    bool runStarted() const { return hitPlayer; }

protected:
    void Start() override;
    void Update() override;

private:
    std::uint32_t layerPlayer = 1u << 6;
    engine::RaycastHit hit;
    bool hitPlayer = false;
    engine::Ref<engine::Object> gridPanel;
};
