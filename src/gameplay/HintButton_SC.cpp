#include "gameplay/HintButton_SC.h"

#include "level/StoredSolution.h"
#include "gameplay/AttemptRecord.h"
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/PlacedBlocks.h"
#include "gameplay/HintGhost.h"
#include "gameplay/SolutionLanding.h"
#include "level/DataReader_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Sprite.h"
#include <algorithm>

#include <cmath>

using namespace engine;

void HintButton_SC::Describe(Fields<HintButton_SC>& f) {
    f.field("failsBeforeHint", &HintButton_SC::failsBeforeHint)
     .field("ghostColour", &HintButton_SC::ghostColour)
     .field("outlineWidth", &HintButton_SC::outlineWidth)
     .field("bulbSprite", &HintButton_SC::bulbSprite)
     .operation("ShowNextHint", &HintButton_SC::ShowNextHint);
}

void HintButton_SC::Start() {
    DataReader_SC* reader = DataReader_SC::Instance();
    const int world = reader ? reader->getSelectedWorld() : 0, level = reader ? reader->getSelectedLevel() : 0;
    // With failsBeforeHint at 2, a count of 0 or 1 hides the button and 2 keeps it.
    if (AttemptRecord::FailsInARow(world, level) < failsBeforeHint) {
        object().SetActive(false);
        return;
    }
    if (const auto s = StoredSolution::Of(world, level, "HintButton_SC")) blocks = s->blocks;
    if (blocks.empty()) object().SetActive(false);  // nothing to show
}

// The first block of the solution that nothing shows yet: no ghost of it, and no placed
// block of its kind resting where it rests.
void HintButton_SC::ShowNextHint() {
    if (blocks.empty()) return;
    if (rest.empty()) rest = SolutionLanding::Rest(blocks);
    shown.resize(blocks.size());
    const std::vector<CubeMovement_SC*> placed = PlacedBlocks::All();
    auto matched = [&](size_t i) {
        for (CubeMovement_SC* b : placed) {
            const Vec3 p = b->transform().position();
            if (b->object().name() == blocks[i].kind && std::fabs(p.x - rest[i].x) < 0.5f && std::fabs(p.y - rest[i].y) < 0.5f) return true;
        }
        return false;
    };
    size_t i = 0;
    while (i < blocks.size() && (shown[i] || matched(i))) ++i;
    if (i >= blocks.size()) return;
    const BlockPlacement& b = blocks[i];
    auto panels = FindObjectsOfType<PlayerBlocksBuilder>();
    Template* kind = panels.empty() ? nullptr : panels.front()->getObjToSpawn(b.kind);
    if (!kind) {
        Log::Error("HintButton_SC: no block template " + b.kind + " in the panel");
        return;
    }
    auto outline = std::find_if(outlines.begin(), outlines.end(), [&](const Outline& o) { return o.kind == b.kind; });
    if (outline == outlines.end()) {
        outlines.push_back({b.kind, std::make_unique<Mesh>(HintGhost::Outline(kind->prototype(), outlineWidth))});
        outline = outlines.end() - 1;
    }
    const Texture* bulb = bulbSprite ? bulbSprite->texture() : nullptr;
    ghosts.push_back(HintGhost::Make(*outline->mesh, rest[i], ghostColour, bulb));
    shown[i] = true;
}

void HintButton_SC::OnDestroy() {
    for (auto& g : ghosts)
        if (Object* o = g.get()) Destroy(o);
}
