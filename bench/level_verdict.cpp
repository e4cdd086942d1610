// The editor's verdict: the time from a level to its verdict (the par search in a headless
// game of its own) for each shipped level, and the drawn game's frames while a search runs
// beside it on its thread against frames without one (the longest frame over the median).
#include "app/DraftSearch.h"
#include "app/VerdictWorker.h"
#include "level/LevelText.h"
#include "platform/app/EngineParts.h"
#include "platform/app/EngineServices.h"
#include "platform/base/Files.h"
#include "platform/render/GlFunctions.h"
#include "platform/scene/Assets.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>

namespace {

LevelDraft Shipped(int world, int level) {
    std::string text = *engine::Files::ReadText(engine::Assets::Resolve("worlds/world" + std::to_string(world) + ".txt"));
    std::string fault;
    return *LevelDraft::FromText(LevelText::CutWorld(text).at(static_cast<size_t>(level - 1)), LevelText::FirstRowLine(level), world, fault);
}

// args: world, level.
void BM_TimeToVerdict(benchmark::State& state) {
    TestWorld w;  // the asset folders
    const LevelDraft level = Shipped(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int par = -1;
    for (auto _ : state) par = DraftSearch::Judge(level, CommandLine{}).blocks;
    state.counters["par"] = par;
}
BENCHMARK(BM_TimeToVerdict)->ArgsProduct({{1, 2, 3, 4, 5}, {1, 5, 9}})->Iterations(1)->Unit(benchmark::kSecond);

// The frame with its drawing, whole, at 1280x720. arg 0: the level alone; arg 1: with world 5 level 9 searched beside it, again and again.
void BM_FramesBesideASearch(benchmark::State& state) {
    TestWorld w({.world = 3, .level = 5, .extraArgs = {"--size", "1280x720", "--screenshot", TestWorld::TempDir("bench-verdict") + "/end.png"}});
    w.frames(10);
    std::unique_ptr<VerdictWorker> worker;
    const LevelDraft hard = Shipped(5, 9);
    if (state.range(0)) {
        worker = std::make_unique<VerdictWorker>(CommandLine{});
        worker->Ask(hard);
    }
    engine::DrawPart& drawing = w.engine().services().drawing();
    drawing.drawFrame();  // textures and meshes sent once
    std::vector<double> frames;
    for (auto _ : state) {
        if (worker && worker->Take()) worker->Ask(hard);
        auto start = std::chrono::steady_clock::now();
        w.frame();
        drawing.drawFrame();  // each frame drawn whole, as a window's first frame is
        engine::gl::Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["longest_ms"] = frames.back();
    state.counters["longest_over_median"] = frames.back() / frames[frames.size() / 2];
}
BENCHMARK(BM_FramesBesideASearch)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
