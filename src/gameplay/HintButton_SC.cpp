/*
 * Decides at scene start whether the hint button stays, then shows the stored solution one block
 * per press. Start either loads the blocks or switches the object off. ShowNextHint takes the
 * number of ghosts as the index of the next block, so blocks, rest and ghosts must keep one order.
 */
#include "gameplay/HintButton_SC.h"

#include "level/StoredSolution.h"
#include "gameplay/AttemptRecord.h"
#include "gameplay/DropPreview_SC.h"
#include "gameplay/SolutionLanding.h"
#include "level/DataReader_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

void HintButton_SC::Describe(Fields<HintButton_SC>& f) {
    f.field("failsBeforeHint", &HintButton_SC::failsBeforeHint)
     .field("ghostAlpha", &HintButton_SC::ghostAlpha)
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

void HintButton_SC::ShowNextHint() {
    // With three blocks, the fourth press ends here.
    if (ghosts.size() >= blocks.size()) return;
    const BlockPlacement& b = blocks[ghosts.size()];
    auto panels = FindObjectsOfType<PlayerBlocksBuilder>();
    Template* kind = panels.empty() ? nullptr : panels.front()->getObjToSpawn(b.kind);
    // Nothing is added to ghosts on a failure, so the next press tries the same block again.
    if (!kind) {
        Log::Error("HintButton_SC: no block template " + b.kind + " in the panel");
        return;
    }
    Object* ghost = DropPreview_SC::MakeGhost(kind->prototype(), ghostAlpha);
    if (!ghost) return;
    // Worked out once for the whole solution, because a block can rest on those before it.
    if (rest.empty()) rest = SolutionLanding::Rest(blocks);
    ghost->transform().setPosition(rest[ghosts.size()]);
    ghosts.push_back(ghost);
}

void HintButton_SC::OnDestroy() {
    for (auto& g : ghosts)
        if (Object* o = g.get()) Destroy(o);
}
