/*
 * Advances both clocks once per game frame; the time scale touches game time alone, so a scale of
 * 0 stops it while real time runs on.
 */
#include "platform/base/Time.h"

namespace engine {

void Time::BeginFrame(float realDelta, float frameLength) {
    s_unscaledDelta = realDelta;
    s_delta = frameLength * s_timeScale;
    s_realtime += realDelta;
    s_time += s_delta;
    ++s_frame;
}

void Time::Reset() {
    s_delta = s_unscaledDelta = 0;
    s_fixedDelta = 0.02f;
    s_timeScale = 1;
    s_time = s_realtime = 0;
    s_frame = 0;
    s_speedUp = 1;
    s_inFixed = false;
}

}  // namespace engine
