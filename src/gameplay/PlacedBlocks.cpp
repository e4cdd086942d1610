/*
 * Carries the placed blocks from one attempt to the next and clears them from the level.
 * KeepForRetry reduces each block to its name and whole cell and stores the list under the
 * selected world and level. Restore asks for the list under the same pair and has panel icons make
 * the blocks anew.
 */
#include "gameplay/PlacedBlocks.h"
#include "core/KeptBlocks.h"
#include "gameplay/CubeMovement_SC.h"
#include "level/DataReader_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

std::vector<CubeMovement_SC*> PlacedBlocks::All() {
    std::vector<CubeMovement_SC*> out;
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
        if (b->object().alive() && b->IsPlaced()) out.push_back(b);
    return out;
}

void PlacedBlocks::KeepForRetry() {
    DataReader_SC* reader = DataReader_SC::Instance();
    if (!reader) return;
    std::vector<KeptBlock> kept;
    for (CubeMovement_SC* b : All()) {
        Vec3 p = b->transform().position();
        // The object's name serves as the kind, and Restore compares it with the template's name,
        // so a block has to keep that name. Rounding removes small physics offsets: a block at
        // (2.98, 1.02) is kept as cell (3, 1), always with z 0.
        kept.push_back({b->object().name(), {RoundHalfEven(p.x), RoundHalfEven(p.y), 0}});
    }
    KeptBlocks::Keep(reader->getSelectedWorld(), reader->getSelectedLevel(), std::move(kept));
}

int PlacedBlocks::Restore() {
    DataReader_SC* reader = DataReader_SC::Instance();
    if (!reader) return 0;
    std::vector<KeptBlock> kept = KeptBlocks::Take(reader->getSelectedWorld(), reader->getSelectedLevel());
    std::vector<PlayerItemImage_CS*> icons = SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>();
    int restored = 0;
    for (const KeptBlock& k : kept) {
        PlayerItemImage_CS* icon = nullptr;
        // Only an active icon counts as free; the first one of the right kind is taken.
        for (PlayerItemImage_CS* i : icons)
            if (i->object().activeSelf() && i->assigned() && i->assigned()->name() == k.kind) {
                icon = i;
                break;
            }
        if (!icon) {
            Log::Error("PlacedBlocks: no free icon of " + k.kind + " for a kept block; it stays out");
            continue;
        }
        Object* made = icon->HandOut();
        auto* block = made ? made->GetComponent<CubeMovement_SC>() : nullptr;
        // A block that could not be made is not counted, and the remaining ones are still tried.
        if (!block) continue;
        block->PlaceSettled(k.cell);
        ++restored;
    }
    return restored;
}

int PlacedBlocks::SendAllHome() {
    int sent = 0;
    // Those still falling too: the grid is to be empty, not to fill up again.
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
        if (b->object().alive() && b->IsOut()) b->SendHome(), ++sent;
    return sent;
}
