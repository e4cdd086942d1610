#pragma once
// The drop preview of a held block: a translucent ghost of it where it comes to rest if let
// go now, found by playing the release out in a copy of the physics world (DropRehearsal),
// once per cell and lie of the other blocks. When a release would send the block home the
// ghost hides and the held block takes the "goes home" look; when the rehearsal cannot
// promise a resting place (the block rocks on an edge, shoves a placed block) the ghost
// hides and the block takes the "unsteady" look. Both looks are flat colours, plain on
// every world's blocks. The ghost is a bare picture (mesh and material, no collider, no
// block behaviour); it lives and dies with its block.
#include "gameplay/DropRehearsal.h"
#include "platform/base/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <optional>
#include <vector>

class CubeMovement_SC;
namespace engine {
class MeshRenderer;
}

class DropPreview_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DropPreview_SC>& f);

    // Where the ghost stands now, or nothing while it is hidden.
    std::optional<engine::Vec3> GhostPosition() const;
    // What the preview says now of a release (GoesHome while the block is not held).
    DropOutcome::Kind Says() const { return says; }
    bool Tinted() const { return says != DropOutcome::Kind::Rests && look != Look::Own; }
    // The ghost's own object (for the scene's dump and tests).
    engine::Object* Ghost() const { return ghost.get(); }
    // How many rehearsals it has played (they are cached per cell).
    int Rehearsals() const { return rehearsals; }

    // A ghost of this block (or of a block template's prototype): its mesh and material at
    // `alpha`, turned and scaled like it; placed at the scene's top, active.
    static engine::Object* MakeGhost(engine::Object& block, float alpha);

    // One frame's work: its block calls it once the frame's touch has moved it, so the
    // preview speaks of where the block is now, not where it was a frame ago.
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    enum class Look { Own, GoesHome, Unsteady };
    void SetLook(Look l);
    // What the other blocks are doing, as a number that changes when any of them moves.
    long long SceneKey() const;

    float ghostAlpha = 0.4f;
    engine::Color homeLook{0.24f, 0.25f, 0.3f, 1};
    engine::Color unsteadyLook{1, 0.78f, 0.1f, 1};

    CubeMovement_SC* block = nullptr;
    engine::MeshRenderer* blockRenderer = nullptr;
    engine::Ref<engine::Object> ghost;
    Look look = Look::Own;
    engine::Material own;
    DropOutcome::Kind says = DropOutcome::Kind::GoesHome;

    // The rehearsals' answers by cell, while the other blocks lie as they did.
    struct Answer {
        engine::Vec3 cell;
        DropOutcome outcome;
    };
    std::vector<Answer> answers;
    long long answersKey = 0;
    int rehearsals = 0;
};
