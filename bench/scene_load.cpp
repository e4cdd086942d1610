// What a player waits for: loading the game scene with its level build, and start-up.
#include "support/LevelGrid.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>

static void BM_GameSceneLoadAndBuild(benchmark::State& state) {
    TestWorld w({.world = 1, .level = 1});
    w.frames(2);
    for (auto _ : state) {
        w.scenes().LoadNow(1);
        w.frames(1);  // the builder builds before its first frame
    }
    state.counters["objects"] = static_cast<double>(w.scenes().objects().size());
}
BENCHMARK(BM_GameSceneLoadAndBuild)->Unit(benchmark::kMicrosecond);

// A level whose block list holds N squares: the panel makes N icons and lays them out once.
static void BM_GameSceneLoadWithLongBlockList(benchmark::State& state) {
    std::string list = "#,";
    for (int i = 0; i < state.range(0); ++i) list += "P_Square,";
    TestWorld w({.worlds = {{1, LevelTextOf({"........", "........", "........", "........", "P......G", "########"}, list)}},
                 .world = 1, .level = 1});
    w.frames(2);
    for (auto _ : state) {
        w.scenes().LoadNow(1);
        w.frames(1);
    }
}
BENCHMARK(BM_GameSceneLoadWithLongBlockList)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_MainMenuStartup(benchmark::State& state) {
    for (auto _ : state) {
        TestWorld w;
        w.frames(1);
        benchmark::DoNotOptimize(w.started());
    }
}
BENCHMARK(BM_MainMenuStartup)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
