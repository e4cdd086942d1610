#include "gameplay/PlacedBlocks.h"
#include "core/KeptBlocks.h"
#include "gameplay/CubeMovement_SC.h"
#include "level/DataReader_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include <algorithm>

using namespace engine;

std::vector<CubeMovement_SC*> PlacedBlocks::All() {
    std::vector<CubeMovement_SC*> out;
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
        if (b->object().alive() && b->IsPlaced()) out.push_back(b);
    std::stable_sort(out.begin(), out.end(), [](CubeMovement_SC* a, CubeMovement_SC* b) { return a->PlacedOrder() < b->PlacedOrder(); });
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
    // Before anything let go in this attempt (game time starts at or above 0), in the order
    // they were placed.
    double order = -1.0 - double(kept.size());
    for (const KeptBlock& k : kept) {
        order += 1;
        PlayerItemImage_CS* icon = nullptr;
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
        if (!block) continue;
        block->PlaceSettled(k.cell, order);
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

bool PlacedBlocks::SendLastHome() {
    CubeMovement_SC* last = nullptr;
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
        if (b->object().alive() && b->IsOut() && (!last || b->PlacedOrder() >= last->PlacedOrder())) last = b;
    if (last) last->SendHome();
    return last != nullptr;
}

bool PlacedBlocks::AnyOut() {
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
        if (b->object().alive() && b->IsOut()) return true;
    return false;
}
