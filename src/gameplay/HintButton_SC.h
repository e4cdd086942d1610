#pragma once
// The hint button of the game scene. It shows itself once two attempts at the level have
// failed in a row; each press shows, as a ghost where it comes to rest (on the level and
// the solution's blocks before it; an outline with the hint's bulb, unlike the drop
// preview's copy of the block), the first block of the level's stored solution that no
// ghost shows yet and no placed block of its kind already matches. Hints only show: they
// place nothing.
#include "level/LevelSolution.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Ref.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class HintButton_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HintButton_SC>& f);

    int failsBeforeHint = 2;
    // The outline's colour and width (level units) and the bulb drawn in its middle.
    engine::Color ghostColour{1, 0.84f, 0.2f, 1};
    float outlineWidth = 0.08f;
    engine::Sprite* bulbSprite = nullptr;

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
    struct Outline {
        std::string kind;
        std::unique_ptr<engine::Mesh> mesh;  // the ghosts of that kind draw it
    };
    std::vector<Outline> outlines;
    std::vector<engine::Ref<engine::Object>> ghosts;
};
