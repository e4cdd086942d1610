#pragma once
// What every fixture stands on: a simulation context of the test's own, bound on the test's
// thread while the fixture lives (so nothing a test sets or runs reaches the next one, and
// nothing is reset by hand), a temporary folder removed with it, and the log heard
// (LogCapture). `Stepping` gives a fixture the one vocabulary of steps: frames(n),
// seconds(s) and until(condition, most seconds), over its own `frame()` and frame length.
#include "platform/base/Context.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include <cmath>
#include <functional>
#include <string>

class TestContext {
public:
    explicit TestContext(const std::string& tag) : folder(tag) {}
    engine::Context context;

private:
    engine::Context::Bind bound_{context};

public:
    TempFolder folder;
    LogCapture log;
};

template <class Fixture> class Stepping {
public:
    void frames(int n) {
        for (int i = 0; i < n && self().running(); ++i) self().frame();
    }
    void seconds(double s) { frames(framesIn(s)); }
    // Frames until `condition` holds or `most` seconds of frames have run; whether it holds.
    bool until(const std::function<bool()>& condition, double most) {
        for (int i = 0, n = framesIn(most); i < n && self().running(); ++i) {
            if (condition()) return true;
            self().frame();
        }
        return condition();
    }

private:
    Fixture& self() { return static_cast<Fixture&>(*this); }
    int framesIn(double s) { return static_cast<int>(std::lround(s / self().frameSeconds())); }
};
