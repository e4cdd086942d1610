#include "gameplay/HintButton_SC.h"

#include "level/StoredSolution.h"
#include "gameplay/AttemptRecord.h"
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/PlacedBlocks.h"
#include "gameplay/DropPreview_SC.h"
#include "gameplay/SolutionLanding.h"
#include "level/DataReader_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

#include <cmath>

using namespace engine;

void HintButton_SC::Describe(Fields<HintButton_SC>& f) {
    f.field("failsBeforeHint", &HintButton_SC::failsBeforeHint)
     .field("ghostAlpha", &HintButton_SC::ghostAlpha)
     .operation("ShowNextHint", &HintButton_SC::ShowNextHint);
}

void HintButton_SC::Start() {
    DataReader_SC* reader = DataReader_SC::Instance();
    const int world = reader ? reader->getSelectedWorld() : 0, level = reader ? reader->getSelectedLevel() : 0;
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
    Object* ghost = DropPreview_SC::MakeGhost(kind->prototype(), ghostAlpha);
    if (!ghost) return;
    ghost->transform().setPosition(rest[i]);
    ghosts.push_back(ghost);
    shown[i] = true;
}

void HintButton_SC::OnDestroy() {
    for (auto& g : ghosts)
        if (Object* o = g.get()) Destroy(o);
}
