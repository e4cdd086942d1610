#include "platform/scene/FrameSteps.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"

namespace engine {

void FrameSteps::run(float realDelta, float frameLength, const FrameParts& parts) {
    // 0. Advance the clocks.
    if (scenes_.loadCount() != loadsSeen_) {
        loadsSeen_ = scenes_.loadCount();
        sceneClock_ = physicsClock_ = 0;
    }
    Time::BeginFrame(realDelta, frameLength);
    sceneClock_ += Time::deltaTime();

    // 1. Input: window events and replayed touches become this frame's touch and pointer state.
    if (parts.input) parts.input();

    // 2. Before-first-frame code of every behaviour created since the last frame.
    scenes_.RunStarts();

    // 3. The physics steps that are due: each runs the physics-step callbacks, one
    //    simulation step, then the contact and trigger callbacks (never from inside Bullet).
    float step = Time::fixedDeltaTime();
    while (physicsClock_ + step <= sceneClock_ + 1e-7) {
        physicsClock_ += step;
        Time::SetInFixedStep(true);
        scenes_.RunFixedUpdates();
        if (parts.physicsStep) parts.physicsStep(step);
        Time::SetInFixedStep(false);
    }

    // 4. Every behaviour's per-frame code.
    scenes_.RunUpdates();

    // 5. Timed sequences whose wait is over (scaled and real time).
    scheduler_.resumeDue();

    // 6. Tweens and animation state machines.
    if (parts.animate) parts.animate(Time::deltaTime(), Time::unscaledDeltaTime());

    // 7. Draw (only the shown frame; nothing when headless without a screenshot); mix this
    //    frame's audio.
    if (parts.draw) parts.draw();

    // 8. End of frame: what was destroyed goes, then a requested scene load happens.
    scenes_.FlushDestroyed();
    scenes_.PerformPendingLoad();
}

}  // namespace engine
