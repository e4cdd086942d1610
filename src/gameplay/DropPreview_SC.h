#pragma once
// The drop preview of a held block: a translucent ghost of it where it would come to rest
// if let go now. When a release would send the block home the ghost hides and the held
// block takes a warning tint instead. The ghost is a bare picture (mesh and material, no
// collider, no block behaviour); it lives and dies with its block.
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <optional>

class CubeMovement_SC;
namespace engine {
class MeshRenderer;
}

class DropPreview_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DropPreview_SC>& f);

    // Where the ghost stands now, or nothing while it is hidden.
    std::optional<engine::Vec3> GhostPosition() const;
    bool Tinted() const { return tinted; }
    // The ghost's own object (for the scene's dump and tests).
    engine::Object* Ghost() const { return ghost.get(); }

    // A ghost of this block (or of a block template's prototype): its mesh and material at
    // `alpha`, turned and scaled like it; placed at the scene's top, active.
    static engine::Object* MakeGhost(engine::Object& block, float alpha);

    // One frame's work; the engine calls it through Update.
    void Refresh();

protected:
    void Start() override;
    void Update() override { Refresh(); }
    void OnDestroy() override;

private:
    void SetTint(bool on);

    float ghostAlpha = 0.4f;
    engine::Color homeTint{1, 0.45f, 0.4f, 1};

    CubeMovement_SC* block = nullptr;
    engine::MeshRenderer* blockRenderer = nullptr;
    engine::Ref<engine::Object> ghost;
    bool tinted = false;
    engine::Color untinted;
};
