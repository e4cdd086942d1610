#include "app/DraftSearch.h"
#include "app/PlayFolder.h"
#include "app/RunDriven.h"
#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include <cstdlib>
#include <sstream>

namespace {
// The search, stopped from outside by a flag.
struct StoppableSearch {
    ParSearch& search;
    const std::atomic<bool>* stop;
    void Frame(engine::Engine& e) {
        if (stop && stop->load()) e.RequestQuit();
        else search.Frame(e);
    }
    bool finished() const { return search.finished(); }
    int exitCode() const { return search.exitCode(); }
};
LevelVerdict Unsearched() {
    LevelVerdict v;
    v.kind = LevelVerdict::Kind::Unsearched;
    return v;
}
}  // namespace

LevelVerdict DraftSearch::Judge(const LevelDraft& level, const CommandLine& base, const std::atomic<bool>* stop) {
    if (std::optional<LevelVerdict> plain = LevelVerdict::WithoutSearch(level)) return *plain;
    engine::Context own(engine::Context::current());
    engine::Context::Bind bound(own);
    PlayFolder folder(level, base.worldsDir);
    if (!folder.ok()) {
        engine::Log::Error("DraftSearch: " + folder.error());
        return Unsearched();
    }
    CommandLine cl = base;
    cl.engine.headless = true;
    // The search's game shares the base's folders and look, none of its run's limits or files.
    const engine::EngineSettings fresh;
    cl.engine.frames = fresh.frames;
    cl.engine.seconds = fresh.seconds;
    cl.engine.screenshot = fresh.screenshot;
    cl.engine.replay = fresh.replay;
    cl.engine.dumpScene = fresh.dumpScene;
    cl.engine.audioOut = fresh.audioOut;
    cl.engine.dataDir = folder.data();
    cl.worldsDir = folder.worlds();
    cl.world = level.look();
    cl.level = 1;
    // The headless game's own lines are of no use to the player: they stay in its context.
    std::ostringstream found;
    if (!std::getenv("PENGUIN_DRAFT_TRACE")) engine::Log::SetConsoleQuiet(true);
    if (!std::getenv("PENGUIN_DRAFT_TRACE")) engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    ParSearch search(level.look(), {1}, found);
    StoppableSearch driver{search, stop};
    RunDriven(cl, driver, "search", true);
    if (search.results().empty()) return Unsearched();
    return LevelVerdict::Of(level, search.results().front());
}
