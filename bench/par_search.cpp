// What the par search costs: `penguin --par W L`, the whole search of a level as level
// authors run it, with its trial count, for the three hardest levels (world 5 levels 7, 8,
// 9) and a middling one (world 4 level 9); and `penguin --par 0 0 --jobs 2`, all 45 levels
// on two threads as `make par` runs them on two cores. The search runs in a process of the
// game: `cpu_s` is that process's processor time (all its threads), the time is real time.
//
// PAR_SEARCH_BEFORE=/path/to/an/older/penguin measures that build too, in the same run and
// interleaved level by level, so that a before/after ratio does not depend on what else the
// machine did meanwhile.
#include "support/RunPenguin.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

double ChildCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// One search per iteration: `args` to `program`; the trial count of its first find.
void Search(benchmark::State& state, const std::string& program, const std::string& args) {
    int trials = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double before = ChildCpuSeconds();
        PenguinRun r = RunProgram(program, args, false);
        cpu += ChildCpuSeconds() - before;
        std::smatch m;
        if (r.code != 0 || !std::regex_search(r.out, m, std::regex("par [0-9]+, ([0-9]+) trials"))) {
            state.SkipWithError(("no par found by " + args).c_str());
            return;
        }
        trials = std::stoi(m[1]);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    if (args.find("--jobs") == std::string::npos) state.counters["trials"] = trials;
}

// Each case for each build in turn, so the builds meet the same load.
void Register(const std::vector<std::pair<std::string, std::string>>& builds) {
    struct Case {
        std::string label, args;
    };
    const std::vector<Case> cases = {{"4-9", "--par 4 9"},
                                     {"5-7", "--par 5 7"},
                                     {"5-8", "--par 5 8"},
                                     {"5-9", "--par 5 9"},
                                     {"all/jobs:2", "--par 0 0 --jobs 2"}};
    for (const Case& c : cases)
        for (const auto& [name, program] : builds)
            benchmark::RegisterBenchmark((name + "/" + c.label).c_str(),
                                         [program, args = c.args](benchmark::State& s) { Search(s, program, args); })
                ->Iterations(1)
                ->Unit(benchmark::kSecond)
                ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> builds;
    if (const char* before = std::getenv("PAR_SEARCH_BEFORE"); before && *before) builds.emplace_back("BM_ParSearchBefore", before);
    builds.emplace_back("BM_ParSearch", PENGUIN_EXE);
    Register(builds);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
