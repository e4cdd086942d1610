// What the drop preview costs, with the block carried over every column of a busy level in
// turn: one frame's update of a held block's preview (after the first round the answers
// come from its cache of cells), and one rehearsal of a release, uncached (a copy of the
// physics world stepped until all keeps still).
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/DropPreview_SC.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

const char* kBusyLevel =
    ",,,,,,,\n"
    ",,,,,,,\n"
    ",,,CubeBase,,,,\n"
    "Penguin,,,CubeBase,,CubeBase,,ItemPlayer\n"
    "CubeBase,CubeBase,,CubeBase,,CubeBase,CubeBase,CubeBase\n"
    "CubeBase,CubeBase,CubeBase,CubeBase,,CubeBase,CubeBase,CubeBase\n"
    "#,P_Square,P_TriangleLeft,\n/,,,,,,,\n";

std::string HoldFile() {
    std::string path = TestWorld::TempDir("bench-hold") + "/hold.txt";
    // The first icon taken and held (never let go).
    std::ofstream(path) << "0.5 begin 9.225 0.15 world\n0.6 move 4 -1 world\n";
    return path;
}

// Runs `each(block, preview, column)` for every iteration on the busy level, a block held.
template <class Each> void WithHeldBlock(benchmark::State& state, Each each) {
    std::string hold = HoldFile();
    {
        TestWorld world{{.worlds = {{1, kBusyLevel}}, .world = 1, .level = 1, .extraArgs = {"--replay", hold}}};
        world.seconds(1.0);
        CubeMovement_SC* block = nullptr;
        for (CubeMovement_SC* b : engine::SceneManager::current().FindObjectsOfType<CubeMovement_SC>())
            if (b->IsHeld()) block = b;
        DropPreview_SC* preview = block ? block->object().GetComponent<DropPreview_SC>() : nullptr;
        if (!preview) {
            state.SkipWithError("no held block");
            return;
        }
        int column = 0;
        for (auto _ : state) each(*block, *preview, column++);
    }
    std::filesystem::remove_all(std::filesystem::path(hold).parent_path());
}

void BM_DropPreviewUpdate(benchmark::State& state) {
    WithHeldBlock(state, [](CubeMovement_SC& block, DropPreview_SC& preview, int column) {
        block.transform().setPosition({float(column % 9) - 0.2f, -1.3f, -2});
        preview.Refresh();
        benchmark::DoNotOptimize(preview.GhostPosition());
    });
}
BENCHMARK(BM_DropPreviewUpdate)->Unit(benchmark::kMicrosecond);

void BM_DropRehearsal(benchmark::State& state) {
    WithHeldBlock(state, [](CubeMovement_SC& block, DropPreview_SC&, int column) {
        benchmark::DoNotOptimize(DropRehearsal::Of(block, {float(column % 8), -1, 0}));
    });
}
BENCHMARK(BM_DropRehearsal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
