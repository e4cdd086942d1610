// penguin: the game. See README.md for the options.
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "level/LevelChecker.h"
#include <iostream>
#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "penguin: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl->checkLevels.empty()) return LevelChecker::CheckFolder(cl->checkLevels, std::cout) > 0 ? 1 : 0;
    GameApp app(*cl);
    if (!app.Start()) return 3;
    return app.Run();
}
