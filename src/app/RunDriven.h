#pragma once
// Runs the game with a driver called at the end of every frame (a solver, a search); the
// driver's exit code, or 1 when the game ended before it was done.
#include "app/GameApp.h"
#include <cstdio>

template <class Driver> int RunDriven(const CommandLine& cl, Driver& driver, const char* what, bool quiet = false) {
    GameApp app(cl);
    if (!app.Start()) return 3;
    auto shortcut = app.engine().onFrameEnd;
    app.engine().onFrameEnd = [shortcut, &driver](engine::Engine& e) {
        if (shortcut) shortcut(e);
        driver.Frame(e);
    };
    app.Run();
    if (!driver.finished()) {
        if (!quiet) std::fprintf(stderr, "penguin: the game ended before the %s was done\n", what);
        return 1;
    }
    return driver.exitCode();
}
