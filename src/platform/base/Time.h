#pragma once
// Game time (scaled), real time (unscaled) and the fixed physics step. The engine's frame
// loop advances it; headless runs advance real time by the same fixed frame step. The clocks
// are the bound context's (platform/base/Context.h): each simulation has its own.
#include "platform/base/Context.h"

namespace engine {

class Time {
public:
    static float deltaTime() { return c().delta; }            // scaled seconds of this frame
    static float unscaledDeltaTime() { return c().unscaledDelta; }
    static double time() { return c().time; }                 // scaled seconds since start
    static double realtime() { return c().realtime; }         // real seconds since start
    static float fixedDeltaTime() { return c().fixedDelta; }  // the physics step
    static void setFixedDeltaTime(float s) { c().fixedDelta = s; }
    static float timeScale() { return c().timeScale; }
    static void setTimeScale(float s) { c().timeScale = s < 0 ? 0 : s; }
    // Game frames run per shown frame (1 normally). Each game frame is as long in game
    // time as a shown frame, so game time runs this many times faster while real time runs
    // on as before, and the game frames, physics steps and all, are the same as at 1.
    static int speedUp() { return c().speedUp; }
    static void setSpeedUp(int n) { c().speedUp = n < 1 ? 1 : n; }
    static long frameCount() { return c().frame; }  // game frames
    static bool inFixedStep() { return c().inFixed; }

    // Called by the frame loop only.
    static void BeginFrame(float realDelta) { BeginFrame(realDelta, realDelta); }
    // A game frame `frameLength` long in game time (before the time scale) that takes
    // `realDelta` of real time.
    static void BeginFrame(float realDelta, float frameLength);
    static void SetInFixedStep(bool b) { c().inFixed = b; }
    static void Reset();

private:
    struct Clocks {
        float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, timeScale = 1;
        double time = 0, realtime = 0;
        long frame = 0;
        int speedUp = 1;
        bool inFixed = false;
    };
    static Clocks& c() { return Context::current().slot<Clocks>(); }
};

}  // namespace engine
