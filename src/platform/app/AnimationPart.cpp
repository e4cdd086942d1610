#include "platform/app/Engine.h"
#include "platform/app/EngineParts.h"
#include "platform/anim/AnimationStep.h"
#include "platform/ui/TweenSystem.h"
#include "platform/ui/UiCamera.h"

namespace engine {

struct AnimationPart::State {
    TweenSystem tweens;
};

AnimationPart::AnimationPart(Engine& e) : engine(e), state(std::make_unique<State>()) {
    // The interface lays out for the configured size until a drawing surface gives its own.
    UiCamera::SetScreenSize({static_cast<float>(e.settings().width), static_cast<float>(e.settings().height)});
}

AnimationPart::~AnimationPart() = default;

void AnimationPart::advance(float dt, float unscaledDt) {
    state->tweens.Advance(dt);
    AnimationStep::Advance(dt, unscaledDt);
}

}  // namespace engine
