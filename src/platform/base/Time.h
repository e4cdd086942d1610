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
    static long frameCount() { return s_frame; }
    static bool inFixedStep() { return s_inFixed; }

    // Called by the frame loop only.
    static void BeginFrame(float realDelta);
    static void SetInFixedStep(bool b) { s_inFixed = b; }
    static void Reset();

private:
    static inline float s_delta = 0, s_unscaledDelta = 0, s_fixedDelta = 0.02f, s_timeScale = 1;
    static inline double s_time = 0, s_realtime = 0;
    static inline long s_frame = 0;
    static inline bool s_inFixed = false;
};

}  // namespace engine
