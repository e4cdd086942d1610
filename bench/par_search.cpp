// What the par search costs: `penguin --par W L`, the whole search of a level as level
// authors and `make par` run it, with its trial count. The three hardest levels (world 5
// levels 7, 8, 9) and a middling one (world 4 level 9). Real time, since the search plays
// each trial in a copy of the process.
#include "support/RunPenguin.h"
#include <benchmark/benchmark.h>
#include <regex>
#include <string>

namespace {

void BM_ParSearchOfALevel(benchmark::State& state) {
    const std::string level = std::to_string(state.range(0)) + " " + std::to_string(state.range(1));
    int trials = 0;
    for (auto _ : state) {
        PenguinRun r = RunPenguin("--par " + level, false);
        std::smatch m;
        if (r.code != 0 || !std::regex_search(r.out, m, std::regex("par [0-9]+, ([0-9]+) trials"))) {
            state.SkipWithError(("no par found for " + level).c_str());
            return;
        }
        trials = std::stoi(m[1]);
    }
    state.counters["trials"] = trials;
}
BENCHMARK(BM_ParSearchOfALevel)
    ->Args({4, 9})
    ->Args({5, 7})
    ->Args({5, 8})
    ->Args({5, 9})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
