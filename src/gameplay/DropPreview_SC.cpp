#include "gameplay/DropPreview_SC.h"
#include "gameplay/CubeMovement_SC.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "story/AutoSwapMaterial.h"
#include <cmath>

using namespace engine;

void DropPreview_SC::Describe(Fields<DropPreview_SC>& f) {
    f.field("ghostAlpha", &DropPreview_SC::ghostAlpha)
        .field("homeLook", &DropPreview_SC::homeLook)
        .field("unsteadyLook", &DropPreview_SC::unsteadyLook);
}

// Its block may call Refresh in the frame it was made, before this starts.
void DropPreview_SC::Start() {
    if (block) return;
    block = object().GetComponent<CubeMovement_SC>();
    blockRenderer = object().GetComponent<MeshRenderer>();
    Object* g = MakeGhost(object(), ghostAlpha);
    if (!g) return;
    g->SetActive(false);
    ghost = g;
}

Object* DropPreview_SC::MakeGhost(Object& block, float alpha) {
    auto* filter = block.GetComponent<MeshFilter>();
    auto* blockRenderer = block.GetComponent<MeshRenderer>();
    if (!filter || !blockRenderer) return nullptr;
    Object* g = SceneManager::current().CreateObject(block.name() + "Ghost");
    g->AddComponent<MeshFilter>()->setMesh(filter->mesh());
    auto* renderer = g->AddComponent<MeshRenderer>();
    // A template's prototype (the hint's ghosts) is not dressed for the world yet.
    Material* look = blockRenderer->sharedMaterial();
    // When the block can name a material for the selected world, that one replaces the renderer's
    // own.
    if (auto* dress = block.GetComponent<AutoSwapMaterial>())
        if (Material* m = dress->SelectedWorldMaterial()) look = m;
    renderer->setSharedMaterial(look);
    renderer->material()->color.a = alpha;
    g->transform().setRotation(block.transform().rotation());
    g->transform().setLocalScale(block.transform().localScale());
    return g;
}

void DropPreview_SC::OnDestroy() {
    // The ghost is an object of its own, not a child of the block, so it has to be destroyed
    // explicitly.
    if (Object* g = ghost.get()) Destroy(g);
}

std::optional<Vec3> DropPreview_SC::GhostPosition() const {
    Object* g = ghost.get();
    if (!g || !g->activeSelf()) return std::nullopt;
    return g->transform().position();
}

long long DropPreview_SC::SceneKey() const {
    // Positions to a thousandth and the flags that change what a block does next.
    long long key = 0;
    for (CubeMovement_SC* b : SceneManager::current().FindObjectsOfType<CubeMovement_SC>()) {
        if (b == block || !b->object().alive()) continue;
        Vec3 p = b->transform().position();
        long long k = std::llround(p.x * 1000) * 1000003LL + std::llround(p.y * 1000) * 10007LL +
                      (b->IsLanded() ? 1 : 2) + (b->IsHeld() ? 4 : 8) + (b->IsOut() ? 16 : 32);
        key = key * 31 + k;
    }
    return key;
}

void DropPreview_SC::Refresh() {
    if (!block) Start();
    Object* g = ghost.get();
    if (!block || !g) return;
    if (!block->IsHeld()) {
        if (g->activeSelf()) g->SetActive(false);
        SetLook(Look::Own);
        says = DropOutcome::Kind::GoesHome;
        return;
    }
    Vec3 cell;
    DropOutcome outcome;
    if (block->WouldSnap(cell)) {
        long long key = SceneKey();
        if (key != answersKey) answers.clear(), answersKey = key;
        auto known = std::find_if(answers.begin(), answers.end(), [&](const Answer& a) { return a.cell == cell; });
        if (known == answers.end()) {
            answers.push_back({cell, DropRehearsal::Of(*block, cell)});
            ++rehearsals;
            known = answers.end() - 1;
        }
        outcome = known->outcome;
    }
    says = outcome.kind;
    const bool rests = outcome.kind == DropOutcome::Kind::Rests;
    if (rests) g->transform().setPosition(outcome.rest);
    if (g->activeSelf() != rests) g->SetActive(rests);
    SetLook(rests ? Look::Own : outcome.kind == DropOutcome::Kind::Unsteady ? Look::Unsteady : Look::GoesHome);
}

void DropPreview_SC::SetLook(Look l) {
    if (l == look || !blockRenderer) return;
    Material* m = blockRenderer->material();
    if (look == Look::Own) own = *m;
    if (l == Look::Own) {
        *m = own;
    } else {
        // A flat colour: a tint of the block's own picture would be lost on a block of
        // nearly that colour (red crates).
        const Color c = l == Look::GoesHome ? homeLook : unsteadyLook;
        m->texture = nullptr;
        m->color = {c.r, c.g, c.b, own.color.a};
    }
    look = l;
}
