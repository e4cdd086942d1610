// Fast-forward: the button runs game time at three times its pace during the run, and
// the attempt comes out the same: same outcome, same penguin positions at the same game
// times; a walk takes about a third of the shown frames; once the run has failed the pace
// is back to normal (the button has gone with the run); the curtain's real-time waits
// stay real.
#include "gameplay/AttemptControl_SC.h"
#include "gameplay/Player_SC.h"
#include "platform/app/Engine.h"
#include "platform/base/Time.h"
#include "platform/physics/RigidBody.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>
#include <map>

using namespace engine;

namespace {

struct Attempt {
    std::map<long, Vec3> path;  // game frame -> the penguin's position, while it runs
    long endFrame = -1;         // the game frame in which the run ended (the body held again)
    Vec3 endAt;
    int runFrames = 0;          // shown frames from the tap to the end of the run
    int afterFrames = 0;        // shown frames from then to 10 s of game time after the tap
    bool fastAfter = true;      // fast-forward still on at 10 s
    double endReal = -1, reloadReal = -1;
};

// The fast button's spot on a 1280 x 720 screen (replay pixels, origin bottom left).
Vec2 FastButton() { return {40, 720 - 256}; }

// The penguin walks along the floor and off its end, then falls: a long walk that ends
// in a fail. With `fast`, the button is pressed just after the tap.
Attempt Walk(bool fast) {
    BlockLevel::Setup s;
    s.grid = {"........", "........", "........", "P.......", "#######.", "#######."};
    Touches t;
    t.tap(0.5, {0, -3});
    if (fast) {
        char line[96];
        std::snprintf(line, sizeof line, "0.8 begin %.1f %.1f\n0.85 end %.1f %.1f\n", FastButton().x, FastButton().y,
                      FastButton().x, FastButton().y);
        t.text += line;
    }
    s.touches = t.text;
    BlockLevel level(s);
    Attempt run;
    Ref<Object> penguin = FindWithTag("Player");
    bool started = false;
    auto& engine = level.world().engine();
    auto previous = engine.onFrameEnd;
    engine.onFrameEnd = [&](Engine& e) {
        if (previous) previous(e);
        Object* p = penguin.get();
        if (!p) {
            if (run.reloadReal < 0 && FindWithTag("Player")) run.reloadReal = Time::realtime();
            return;
        }
        auto* body = p->GetComponent<RigidBody>();
        if (!started) started = !body->isKinematic();
        if (!started || run.endFrame >= 0) return;
        run.path[Time::frameCount()] = p->transform().position();
        if (body->isKinematic()) run.endFrame = Time::frameCount(), run.endAt = p->transform().position(), run.endReal = Time::realtime();
    };
    level.world().until([&] { return Time::time() >= 0.55; }, 1);
    while (Time::time() < 10.55 && run.runFrames + run.afterFrames < 2000) {
        level.world().frames(1);
        ++(run.endFrame < 0 ? run.runFrames : run.afterFrames);
    }
    run.fastAfter = level.world().get<AttemptControl_SC>()->fastForwardOn();
    level.world().until([&] { return run.reloadReal >= 0; }, 5);
    engine.onFrameEnd = previous;
    return run;
}

}  // namespace

TEST(FastForward, TheAttemptIsTheSameAtThreeTimesTheSpeed) {
    Attempt normal = Walk(false), fast = Walk(true);
    ASSERT_GT(normal.endFrame, 0) << "the walk ended";
    EXPECT_GT(normal.endAt.x, 6.3) << "it walked to the floor's end";
    EXPECT_EQ(fast.endFrame, normal.endFrame) << "the same game frame";
    EXPECT_EQ(fast.endAt, normal.endAt);
    ASSERT_EQ(fast.path.size(), normal.path.size());
    EXPECT_TRUE(fast.path == normal.path) << "the same positions at the same game times";
    // The run at 1x, then at 3x from the press 0.3 s after the tap; what follows the fail
    // at 1x in both, so 10 s of game time from the tap.
    EXPECT_NEAR(normal.runFrames + normal.afterFrames, 600, 2);
    EXPECT_NEAR(fast.runFrames, 0.3 * 60 + (normal.runFrames - 0.3 * 60) / 3, 4) << "a third of the frames once pressed";
    EXPECT_NEAR(fast.afterFrames, normal.afterFrames, 2) << "the normal pace after the fail";
    EXPECT_FALSE(normal.fastAfter);
    EXPECT_FALSE(fast.fastAfter);
    // The reload waits 3 s of real time after the fail at either speed.
    EXPECT_NEAR(normal.reloadReal - normal.endReal, 3, 0.05);
    EXPECT_NEAR(fast.reloadReal - fast.endReal, 3, 0.05);
}
