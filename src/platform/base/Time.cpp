#include "platform/base/Time.h"

namespace engine {

void Time::BeginFrame(float realDelta, float frameLength) {
    Clocks& k = c();
    k.unscaledDelta = realDelta;
    k.delta = frameLength * k.timeScale;
    k.realtime += realDelta;
    k.time += k.delta;
    ++k.frame;
}

void Time::Reset() { c() = Clocks{}; }

}  // namespace engine
