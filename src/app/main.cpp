// penguin: the game. See README.md for the options.
#include "app/AssetFolders.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "autoplay/LevelReport.h"
#include "autoplay/ParRunner.h"
#include "autoplay/ParSearch.h"
#include "level/SolutionFile.h"
#include "autoplay/Solver.h"
#include "level/LevelChecker.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/base/StartupTrace.h"
#include "platform/input/ReplayScript.h"
#include "platform/scene/Assets.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// Runs the game with a driver called at the end of every frame; its exit code.
template <class Driver> int RunDriven(CommandLine cl, Driver& driver, const char* what) {
    GameApp app(cl);
    if (!app.Start()) return 3;
    auto shortcut = app.engine().onFrameEnd;
    app.engine().onFrameEnd = [shortcut, &driver](engine::Engine& e) {
        if (shortcut) shortcut(e);
        driver.Frame(e);
    };
    app.Run();
    if (!driver.finished()) {
        std::fprintf(stderr, "penguin: the game ended before the %s was done\n", what);
        return 1;
    }
    return driver.exitCode();
}

int Solve(CommandLine cl) {
    std::vector<LevelSolution> solutions;
    std::string error;
    if (!SolutionFile::Read(SolutionFile::PathOf(cl.solve, cl.solutions), solutions, error)) {
        std::fprintf(stderr, "penguin: %s\n", error.c_str());
        return 1;
    }
    if (!cl.fromMenu) {
        cl.world = cl.solve;
        cl.level = 1;
    }
    Solver solver(cl.solve, std::move(solutions), cl.engine.headless ? LevelDriver::Fast() : LevelDriver::Human(), std::cout,
                  cl.fromMenu ? 600 : 15);
    return RunDriven(cl, solver, "solving");
}

// Runs a par search headless, from a shortcut into its first level; its exit code.
int Search(CommandLine cl, ParSearch& search, const ParSearch::LevelId& first) {
    cl.engine.headless = true;
    std::string tempData;
    if (cl.engine.dataDir.empty()) {
        // Wins write the progress file: never the player's own.
        tempData = (std::filesystem::temp_directory_path() / ("penguin-par-" + std::to_string(getpid()))).string();
        cl.engine.dataDir = tempData;
    }
    cl.world = first.world;
    cl.level = first.level;
    int rc = RunDriven(cl, search, "search");
    if (!tempData.empty()) std::filesystem::remove_all(tempData);
    return rc;
}

// One level's search in a headless game of its own, on the calling thread.
int SearchLevel(CommandLine cl, ParRunner::Level at, std::ostream& out) {
    cl.engine.headless = true;
    // Wins write the progress file: never the player's own, and a folder for each level.
    std::string base = cl.engine.dataDir.empty()
                           ? (std::filesystem::temp_directory_path() / ("penguin-par-" + std::to_string(getpid()))).string()
                           : cl.engine.dataDir;
    cl.engine.dataDir = base + "/level-" + std::to_string(at.world) + "-" + std::to_string(at.level);
    cl.world = at.world;
    cl.level = at.level;
    // The game's own lines go with the level's find, not between the lines of other levels.
    engine::Log::SetConsoleQuiet(true);
    engine::Log::SetSink([&out](engine::LogLevel, const std::string& line) { out << line << "\n"; });
    ParSearch search(at.world, {at.level}, out);
    int rc = RunDriven(cl, search, "search");
    std::error_code ec;
    std::filesystem::remove_all(cl.engine.dataDir, ec);
    return rc;
}

int Par(const CommandLine& cl) {
    std::vector<ParRunner::Level> levels;
    for (int w = cl.parWorld ? cl.parWorld : 1; w <= (cl.parWorld ? cl.parWorld : 5); ++w)
        for (int l = cl.parLevel ? cl.parLevel : 1; l <= (cl.parLevel ? cl.parLevel : 9); ++l) levels.push_back({w, l});
    int jobs = cl.jobs > 0 ? cl.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int rc = ParRunner::Run(levels, jobs, [&cl](ParRunner::Level at, std::ostream& out) { return SearchLevel(cl, at, out); },
                            std::cout);
    if (cl.engine.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("penguin-par-" + std::to_string(getpid())), ec);
    }
    return rc;
}

// The checker's faults, then the search's line for each level of the worlds without faults
// (or the one level of --world and --level).
int CheckLevels(CommandLine cl) {
    const bool faults = LevelChecker::CheckFolder(cl.checkLevels, std::cout) > 0;
    if (!cl.report) return faults ? 1 : 0;
    std::vector<ParSearch::LevelId> levels;
    for (int w = 1; w <= 5; ++w) {
        if (cl.world && *cl.world != w) continue;
        auto text = engine::Files::ReadText(cl.checkLevels + "/world" + std::to_string(w) + ".txt");
        auto list = text ? LevelChecker::CheckWorld(w, *text) : std::vector<LevelFault>{};
        if (!text || std::any_of(list.begin(), list.end(), [](const LevelFault& f) { return !f.warning; })) continue;
        for (int l = 1; l <= LevelChecker::kLevels; ++l)
            if (!cl.level || *cl.level == l) levels.push_back({w, l});
    }
    bool faulty = false;
    if (!levels.empty()) {
        cl.worldsDir = cl.checkLevels;
        std::ostringstream solutions;  // the report says it in its own lines
        ParSearch search(levels, solutions, {.everyWinOfPar = true, .printSolutions = false});
        if (Search(cl, search, levels.front()) != 0 && search.results().size() != levels.size()) return 1;
        LevelReport::Print(search.results(), std::cout);
        faulty = std::any_of(search.results().begin(), search.results().end(), LevelReport::Faulty);
    }
    return faults || faulty ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Platform::KeepTheHeapSmall();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "penguin: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (cl->traceStartup) engine::StartupTrace::Enable();
    if (cl->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    std::string data = AssetFolders::Find(cl->assetsDir, error).value_or("");
    if (data.empty()) {
        std::fprintf(stderr, "penguin: %s\n", error.c_str());
        return 2;
    }
    engine::Assets::SetRoots(AssetFolders::RootsOf(data));
    if (!cl->engine.dataDir.empty()) {
        std::string why;
        if (!engine::Files::UsableFolder(cl->engine.dataDir, why)) {
            std::fprintf(stderr, "penguin: --data-dir %s: %s\n", cl->engine.dataDir.c_str(), why.c_str());
            return 2;
        }
    }
    // A replay that cannot be read is bad input, not a fault of the scene data.
    if (!cl->engine.replay.empty() && !engine::ReplayScript().load(cl->engine.replay)) return 2;
    if (!cl->checkLevels.empty()) return CheckLevels(*cl);
    if (cl->solve) return Solve(*cl);
    if (cl->par) return Par(*cl);
    engine::StartupTrace::Step("command line and data folders");
    GameApp app(*cl);
    if (!app.Start()) return 3;
    return app.Run();
}
