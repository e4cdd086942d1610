/*
 * Advances all animators first and then all clip players, handing both the same two deltas.
 */
#include "platform/anim/AnimationStep.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace engine {

void AnimationStep::Advance(float scaledDelta, float unscaledDelta) {
    Animator::AdvanceAll(scaledDelta, unscaledDelta);
    ClipPlayer::AdvanceAll(scaledDelta, unscaledDelta);
}

}  // namespace engine
