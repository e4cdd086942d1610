// penguin: the game. See README.md for the options.
#include "app/AssetFolders.h"
#include "app/CommandLine.h"
#include "app/DraftSearch.h"
#include "app/GameApp.h"
#include "app/KeepCard_SC.h"
#include "core/Tr.h"
#include "autoplay/LevelReport.h"
#include "app/PlayFolder.h"
#include "app/RunDriven.h"
#include "level/LevelCode.h"
#include "level/LevelText.h"
#include "autoplay/ParRunner.h"
#include "autoplay/ParSearch.h"
#include "level/SolutionFile.h"
#include "autoplay/Solver.h"
#include "level/LevelChecker.h"
#include "platform/base/Context.h"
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

int Solve(CommandLine cl) {
    std::vector<LevelSolution> solutions;
    std::string error;
    if (!SolutionFile::Read(SolutionFile::PathOf(cl.solve, cl.solutions), solutions, error)) {
        // Bad input, as a bad option or replay file is.
        std::fprintf(stderr, "penguin: %s\n", engine::Log::Printable(error).c_str());
        return 2;
    }
    if (!cl.fromMenu) {
        cl.world = cl.solve;
        cl.level = 1;
    }
    Hands hands = cl.keys ? Hands::Keys : cl.oneSwitch ? Hands::Switch : Hands::Touch;
    Solver solver(cl.solve, std::move(solutions), cl.engine.headless ? LevelDriver::Fast() : LevelDriver::Human(), std::cout,
                  cl.fromMenu ? 600 : 15, hands, cl.fromMenu);
    return RunDriven(cl, solver, "solving");
}

// One level's search (`search`, of that level alone) in a headless game of its own, on the
// calling thread.
int SearchLevel(CommandLine cl, ParRunner::Level at, ParSearch& search) {
    cl.engine.headless = true;
    // Wins write the progress file: never the player's own, and a folder for each level.
    std::string base = cl.engine.dataDir.empty()
                           ? (std::filesystem::temp_directory_path() / ("penguin-par-" + std::to_string(getpid()))).string()
                           : cl.engine.dataDir;
    cl.engine.dataDir = base + "/level-" + std::to_string(at.world) + "-" + std::to_string(at.level);
    cl.world = at.world;
    cl.level = at.level;
    // Standard output holds the finds alone; the game's own lines of a level go together to
    // standard error once its search is done, not between the lines of other levels.
    std::ostringstream said;
    engine::Log::SetConsoleQuiet(true);
    engine::Log::SetSink([&said](engine::LogLevel, const std::string& line) { said << line << "\n"; });
    int rc = RunDriven(cl, search, "search");
    std::fputs(said.str().c_str(), stderr);
    std::error_code ec;
    std::filesystem::remove_all(cl.engine.dataDir, ec);
    return rc;
}

// Levels searched at once: --jobs, or one a core.
int Jobs(const CommandLine& cl) { return cl.jobs > 0 ? cl.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// The searches' progress folders (SearchLevel), when no --data-dir was given.
void RemoveSearchFolders(const CommandLine& cl) {
    if (!cl.engine.dataDir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("penguin-par-" + std::to_string(getpid())), ec);
}

int Par(const CommandLine& cl) {
    std::vector<ParRunner::Level> levels;
    for (int w = cl.parWorld ? cl.parWorld : 1; w <= (cl.parWorld ? cl.parWorld : 5); ++w)
        for (int l = cl.parLevel ? cl.parLevel : 1; l <= (cl.parLevel ? cl.parLevel : 9); ++l) levels.push_back({w, l});
    int rc = ParRunner::Run(
        levels, Jobs(cl),
        [&cl](ParRunner::Level at, std::ostream& out) {
            ParSearch search(at.world, {at.level}, out);
            return SearchLevel(cl, at, search);
        },
        std::cout);
    RemoveSearchFolders(cl);
    return rc;
}

// The checker's faults, then the search's line for each level of the worlds without faults
// (or the one level of --world and --level).
int CheckLevels(CommandLine cl) {
    const bool faults = LevelChecker::CheckFolder(cl.checkLevels, std::cout) > 0;
    if (!cl.report) return faults ? 1 : 0;
    std::vector<ParRunner::Level> levels;
    for (int w = 1; w <= 5; ++w) {
        if (cl.world && *cl.world != w) continue;
        auto text = engine::Files::ReadText(cl.checkLevels + "/world" + std::to_string(w) + ".txt");
        auto list = text ? LevelChecker::CheckWorld(w, *text) : std::vector<LevelFault>{};
        if (!text || std::any_of(list.begin(), list.end(), [](const LevelFault& f) { return !f.warning; })) continue;
        for (int l = 1; l <= LevelChecker::kLevels; ++l)
            if (!cl.level || *cl.level == l) levels.push_back({w, l});
    }
    if (levels.empty()) return faults ? 1 : 0;
    cl.worldsDir = cl.checkLevels;
    // Each level is searched twice, each time in a game of its own as --par searches it (a
    // level searched after others in the same game plays out otherwise): once to the par's
    // first win, for the trials, and once on through the count of par, for the spare blocks.
    std::vector<ParSearch::Result> results(levels.size());
    auto searchTwice = [&](ParRunner::Level at, std::ostream&) {
        std::vector<ParSearch::Result> found[2];
        const ParSearch::Options options[2] = {{.printSolutions = false}, {.everyWinOfPar = true, .printSolutions = false}};
        for (int i = 0; i < 2; ++i) {
            engine::Context own(engine::Context::current());
            engine::Context::Bind bound(own);
            std::ostringstream solutions;  // the report says it in its own lines
            ParSearch search({{at.world, at.level}}, solutions, options[i]);
            if (SearchLevel(cl, at, search) != 0 && search.results().empty()) return 1;
            found[i] = search.results();
        }
        const size_t index = static_cast<size_t>(
            std::find_if(levels.begin(), levels.end(), [&](const ParRunner::Level& l) { return l.world == at.world && l.level == at.level; }) -
            levels.begin());
        results[index] = LevelReport::WithTrialsToPar(found[1], found[0]).front();
        return 0;
    };
    std::ostringstream nothing;  // each level's line waits for the table
    // As --par runs: on ParRunner's threads (each trial played whole), or with one job on
    // this thread (each trial in a copy of the process at its settled prefix); both count
    // the same trials, since a trial depends on its blocks alone.
    const int rc = ParRunner::Run(levels, Jobs(cl), searchTwice, nothing);
    RemoveSearchFolders(cl);
    if (rc != 0) return 1;
    LevelReport::Print(results, std::cout);
    const bool faulty = std::any_of(results.begin(), results.end(), LevelReport::Faulty);
    return faults || faulty ? 1 : 0;
}

// penguin --level-code W L: the code of a level of the world files.
int LevelCodeOf(const CommandLine& cl) {
    const std::string name = "world" + std::to_string(cl.levelCodeWorld) + ".txt";
    const std::string path = cl.worldsDir.empty() ? engine::Assets::Resolve("worlds/" + name) : cl.worldsDir + "/" + name;
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        std::fprintf(stderr, "penguin: --level-code: cannot read %s\n", path.empty() ? name.c_str() : path.c_str());
        return 2;
    }
    std::vector<std::string> levels = LevelText::CutWorld(*text);
    std::string fault = "the world file has no such level";
    std::optional<LevelDraft> level;
    if (static_cast<size_t>(cl.levelCodeLevel) <= levels.size())
        level = LevelDraft::FromText(levels[static_cast<size_t>(cl.levelCodeLevel - 1)], LevelText::FirstRowLine(cl.levelCodeLevel),
                                     cl.levelCodeWorld, fault);
    std::optional<std::string> code = level ? LevelCode::Encode(*level) : std::nullopt;
    if (level && !code) fault = "it has no penguin or no goal";
    if (!code) {
        std::fprintf(stderr, "penguin: --level-code %d %d: %s\n", cl.levelCodeWorld, cl.levelCodeLevel, fault.c_str());
        return 2;
    }
    std::printf("%s\n", code->c_str());
    return 0;
}

// A code refused where no terminal shows the line (the browser's link): the game starts as
// usual, and the page shows the line over it.
int PlayRefused(CommandLine cl, const std::string& code, bool unwinnable) {
    cl.playCode.clear();
    GameApp app(cl);
    if (!app.Start()) return 3;
    // Read again once the player's language is chosen: the line is said in it.
    std::string fault;
    if (unwinnable || LevelCode::Decode(code, fault)) fault = tr("No win was found in that code's level, so it was not added");
    engine::Platform::ShowNotice(fault);
    return app.Run();
}

// penguin --play-code CODE: the level of a code, searched first (a code of a level that
// cannot be won is refused), then played as level 1 of its look's world, with the hint from
// the win found, in a data folder of its own: the player's progress is never touched. A
// strip under the level offers to keep it in the player's own levels.
int PlayCode(CommandLine cl) {
    std::string fault;
    std::optional<LevelDraft> level = LevelCode::Decode(cl.playCode, fault);
    if (!level) {
        std::fprintf(stderr, "penguin: %s\n", fault.c_str());
        return engine::Platform::kBrowser ? PlayRefused(cl, cl.playCode, false) : 2;
    }
    LevelVerdict verdict = DraftSearch::Judge(*level, cl);
    if (!verdict.winnable()) {
        std::fprintf(stderr, "penguin: that code's level cannot be won: %s\n", verdict.Lines().front().c_str());
        return engine::Platform::kBrowser ? PlayRefused(cl, cl.playCode, true) : 2;
    }
    for (const std::string& line : verdict.Lines()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    std::optional<LevelSolution> solution = verdict.solution;
    if (solution) solution->par = static_cast<int>(solution->blocks.size());
    PlayFolder folder(*level, cl.worldsDir, solution);
    if (!folder.ok()) {
        std::fprintf(stderr, "penguin: %s\n", folder.error().c_str());
        return 1;
    }
    const std::string mine = GameApp::PlayerDataFolder(cl) + "/MyLevels.txt";
    cl.worldsDir = folder.worlds();
    cl.solutions = folder.solutions();
    cl.engine.dataDir = folder.data();
    cl.world = level->look();
    cl.level = 1;
    GameApp app(cl);
    if (!app.Start()) return 3;
    auto shortcut = app.engine().onFrameEnd;
    app.engine().onFrameEnd = [shortcut, offered = false, level = *level, mine](engine::Engine& e) mutable {
        if (shortcut) shortcut(e);
        if (offered || e.scenes().activeSceneIndex() != 1) return;
        offered = true;
        KeepCard_SC::Open(level, mine);
    };
    return app.Run();
}

// Each of world1.txt .. world5.txt that --worlds DIR lacks; "" when it has them all.
std::string MissingWorlds(const std::string& dir) {
    std::string missing;
    for (int w = 1; w <= 5; ++w) {
        const std::string name = "world" + std::to_string(w) + ".txt";
        if (!engine::Files::Exists(dir + "/" + name)) missing += (missing.empty() ? "" : ", ") + name;
    }
    return missing;
}

int Play(const std::string& program, const std::vector<std::string>& args) {
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "penguin: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (cl->traceStartup) engine::StartupTrace::Enable();
    if (cl->help) {
        std::fputs(CommandLine::Usage(program).c_str(), stdout);
        return 0;
    }
    if (cl->version) {
        std::printf("penguin-path %s\n", PENGUIN_VERSION);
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
    if (!cl->worldsDir.empty()) {
        // Without them every level would be empty, and the run would look like a success.
        const std::string missing = MissingWorlds(cl->worldsDir);
        if (!missing.empty()) {
            std::fprintf(stderr, "penguin: --worlds %s: no %s there\n", engine::Log::Printable(cl->worldsDir).c_str(),
                         missing.c_str());
            return 2;
        }
    }
    // A replay that cannot be read is bad input, not a fault of the scene data.
    if (!cl->engine.replay.empty() && !engine::ReplayScript().load(cl->engine.replay)) return 2;
    // Their standard output holds their result alone; the game's own lines go with the errors.
    if (cl->solve || cl->par || cl->report) engine::Log::SetInfoToStandardError(true);
    if (!cl->checkLevels.empty()) return CheckLevels(*cl);
    if (cl->solve) return Solve(*cl);
    if (cl->par) return Par(*cl);
    if (cl->levelCodeWorld) return LevelCodeOf(*cl);
    if (!cl->playCode.empty()) return PlayCode(*cl);
    engine::StartupTrace::Step("command line and data folders");
    GameApp app(*cl);
    if (!app.Start()) return 3;
    return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
    engine::Platform::KeepTheHeapSmall();
    // The readers report their faults and stop; whatever one of them throws all the same is
    // still a fault of the data, said in one line, never an abort.
    try {
        const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "penguin";
        return Play(program.empty() ? "penguin" : program, std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "penguin: the game's data could not be read: %s\n", engine::Log::Printable(e.what()).c_str());
        return 3;
    }
}
