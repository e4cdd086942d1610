#pragma once
// The hint button of the game scene. It shows itself once two attempts at the level have
// failed in a row; each press shows, as a ghost where it comes to rest (on the level and
// the solution's blocks before it), the first block of the level's stored solution that no
// ghost shows yet and no placed block of its kind already matches. Hints only show: they
// place nothing.
#include "level/LevelSolution.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <vector>

class HintButton_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HintButton_SC>& f);

    int failsBeforeHint = 2;
    float ghostAlpha = 0.45f;

    void ShowNextHint();
    // The ghosts shown so far, in the solution's order.
    const std::vector<engine::Ref<engine::Object>>& Ghosts() const { return ghosts; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<BlockPlacement> blocks;
    std::vector<engine::Vec3> rest;  // found at the first press
    std::vector<bool> shown;         // per block of the solution: its ghost is up
    std::vector<engine::Ref<engine::Object>> ghosts;
};
