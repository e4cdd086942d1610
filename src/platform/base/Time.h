#pragma once
// Game time (scaled), real time (unscaled) and the fixed physics step. The engine's frame
// loop advances it; headless runs advance real time by the same fixed frame step.

namespace engine {

class Time {
public:
    static float deltaTime() { return s_delta; }            // scaled seconds of this frame
    static float unscaledDeltaTime() { return s_unscaledDelta; }
    static double time() { return s_time; }                 // scaled seconds since start
    static double realtime() { return s_realtime; }         // real seconds since start
    static float fixedDeltaTime() { return s_fixedDelta; }  // the physics step
    static void setFixedDeltaTime(float s) { s_fixedDelta = s; }
    static float timeScale() { return s_timeScale; }
    static void setTimeScale(float s) { s_timeScale = s < 0 ? 0 : s; }
    // Game frames run per shown frame (1 normally). Each game frame is as long in game
    // time as a shown frame, so game time runs this many times faster while real time runs
    // on as before, and the game frames, physics steps and all, are the same as at 1.
    static int speedUp() { return s_speedUp; }
    static void setSpeedUp(int n) { s_speedUp = n < 1 ? 1 : n; }
    static long frameCount() { return s_frame; }  // game frames
    static bool inFixedStep() { return s_inFixed; }

    // Called by the frame loop only.
    static void BeginFrame(float realDelta) { BeginFrame(realDelta, realDelta); }
    // A game frame `frameLength` long in game time (before the time scale) that takes
    // `realDelta` of real time.
    static void BeginFrame(float realDelta, float frameLength);
    static void SetInFixedStep(bool b) { s_inFixed = b; }
    static void Reset();

private:
    static inline float s_delta = 0, s_unscaledDelta = 0, s_fixedDelta = 0.02f, s_timeScale = 1;
    static inline double s_time = 0, s_realtime = 0;
    static inline long s_frame = 0;
    static inline int s_speedUp = 1;
    static inline bool s_inFixed = false;
};

}  // namespace engine
