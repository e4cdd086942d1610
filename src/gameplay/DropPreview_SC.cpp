#include "gameplay/DropPreview_SC.h"
#include "progress/PlayerSettings.h"
#include "gameplay/BlockLanding.h"
#include "gameplay/CubeMovement_SC.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "story/AutoSwapMaterial.h"

using namespace engine;

void DropPreview_SC::Describe(Fields<DropPreview_SC>& f) {
    f.field("ghostAlpha", &DropPreview_SC::ghostAlpha).field("homeTint", &DropPreview_SC::homeTint);
}

void DropPreview_SC::Start() {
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
    if (auto* dress = block.GetComponent<AutoSwapMaterial>())
        if (Material* m = dress->SelectedWorldMaterial()) look = m;
    renderer->setSharedMaterial(look);
    renderer->material()->color.a = alpha;
    g->transform().setRotation(block.transform().rotation());
    g->transform().setLocalScale(block.transform().localScale());
    return g;
}

void DropPreview_SC::OnDestroy() {
    if (Object* g = ghost.get()) Destroy(g);
}

std::optional<Vec3> DropPreview_SC::GhostPosition() const {
    Object* g = ghost.get();
    if (!g || !g->activeSelf()) return std::nullopt;
    return g->transform().position();
}

void DropPreview_SC::Refresh() {
    Object* g = ghost.get();
    if (!block || !g) return;
    // The player may turn the preview off (settings): the block is then held as it is.
    if (!block->IsHeld() || !PlayerSettings::Current().dropPreview) {
        if (g->activeSelf()) g->SetActive(false);
        SetTint(false);
        return;
    }
    std::optional<Vec3> rest = BlockLanding::Find(*block);
    if (rest) g->transform().setPosition(*rest);
    if (g->activeSelf() != rest.has_value()) g->SetActive(rest.has_value());
    SetTint(!rest);
}

void DropPreview_SC::SetTint(bool on) {
    if (on == tinted || !blockRenderer) return;
    Material* m = blockRenderer->material();
    if (on) {
        untinted = m->color;
        m->color = {homeTint.r, homeTint.g, homeTint.b, untinted.a};
    } else {
        m->color = untinted;
    }
    tinted = on;
}
