#pragma once
// The order of one frame, written once. The engine runs it with every part it has; a
// module test runs the same order with the parts of its module (a physics test without
// drawing, an interface test without physics). A part left empty is skipped.
#include <cstdint>
#include <functional>

namespace engine {

class SceneManager;
class Scheduler;

struct FrameParts {
    std::function<void()> input;                                   // 1. this frame's touches
    std::function<void(float step)> physicsStep;                   // 3. one simulation step
    std::function<void(float delta, float unscaledDelta)> animate;  // 6. tweens, animators
    std::function<void()> draw;                                    // 7. draw and mix
};

class FrameSteps {
public:
    FrameSteps(SceneManager& scenes, Scheduler& scheduler) : scenes_(scenes), scheduler_(scheduler) {}

    // One game frame `frameLength` long in game time that takes `realDelta` of real time
    // (less than its length when a speed-up runs several in one shown frame).
    void run(float realDelta, float frameLength, const FrameParts& parts);
    void run(float delta, const FrameParts& parts) { run(delta, delta, parts); }

private:
    SceneManager& scenes_;
    Scheduler& scheduler_;
    // Game time since the scene loaded, and how much of it physics steps have covered. Both
    // start at 0 with each scene, so that its steps fall on the same frames whatever ran
    // before it (a retry plays as the first attempt), and the sums round alike.
    double sceneClock_ = 0, physicsClock_ = 0;
    std::uint64_t loadsSeen_ = 0;
};

}  // namespace engine
