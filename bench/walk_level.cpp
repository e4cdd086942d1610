// What the walker costs: one frame of a running level (the penguin walking over a full
// 8 x 6 level, physics step included), one physics step of that level alone, and how many
// seconds of a whole attempt (tap, walk, fail, the level again) run per real second.
#include "audio/Sc_SoundManager.h"
#include "gameplay/Player_SC.h"
#include "platform/base/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// Every cell holds something: blocks above and below the penguin's row, grid tiles elsewhere.
const char* kFullLevel =
    "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n"
    "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n"
    ",,,,,,,\n"
    ",,,,,,,\n"
    "Penguin,,,,,,,\n"
    "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n"
    "#,P_Square,P_TriangleLeft,P_BigTrapUpRight,\n/,,,,,,,\n";

std::string TapFile() {
    std::string path = TestWorld::TempDir("bench-replay") + "/tap.txt";
    std::ofstream(path) << "0.5 begin 0 -4 world\n0.6 end 0 -4 world\n";
    return path;
}

struct RunningLevel {
    std::string tap = TapFile();
    TestWorld world{{.worlds = {{1, kFullLevel}}, .world = 1, .level = 1, .extraArgs = {"--replay", tap}}};
    engine::Object* penguin = nullptr;
    explicit RunningLevel(bool withSound = true) {
        world.stepSeconds(1.0);  // tapped and walking
        penguin = &world.get<Player_SC>()->object();
        if (!withSound)
            for (auto& s : Sc_SoundManager::Instance()->SoundsArray) Sc_SoundManager::Instance()->StopSound(s.Name);
    }
    ~RunningLevel() { std::filesystem::remove_all(std::filesystem::path(tap).parent_path()); }
    // Back to the start of the row before it walks off its end, so it walks for ever.
    void keepOnTheRow() {
        engine::Vec3 p = penguin->transform().position();
        if (p.x > 5.5f) penguin->transform().setPosition({0.5f, p.y, p.z});
    }
};

// The whole headless frame; arg 1: with the music and footsteps mixed, 0: sounds stopped,
// which leaves the game's logic, physics and animation.
void BM_RunningLevelFrame(benchmark::State& state) {
    RunningLevel level(state.range(0) != 0);
    for (auto _ : state) {
        level.keepOnTheRow();
        level.world.stepFrames(1);
    }
    state.counters["objects"] = double(level.world.scenes().objects().size());
}
BENCHMARK(BM_RunningLevelFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOfTheLevel(benchmark::State& state) {
    RunningLevel level;
    engine::PhysicsSystem& physics = *engine::PhysicsSystem::current();
    for (auto _ : state) {
        level.keepOnTheRow();
        physics.step(engine::Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_PhysicsStepOfTheLevel)->Unit(benchmark::kMicrosecond);

// A whole attempt, from the start to the level built again after the fall off the row's
// end: simulated seconds per real second.
void BM_WholeAttempt(benchmark::State& state) {
    double simulated = 0, real = 0;
    for (auto _ : state) {
        std::string tap = TapFile();
        TestWorld world({.worlds = {{1, kFullLevel}}, .world = 1, .level = 1, .extraArgs = {"--replay", tap}});
        auto start = std::chrono::steady_clock::now();
        world.stepFrames(2);
        engine::Ref<engine::Object> first(&world.get<Player_SC>()->object());
        world.stepUntil([&] { return !first; }, 30);
        real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += engine::Time::time();
        std::filesystem::remove_all(std::filesystem::path(tap).parent_path());
    }
    state.counters["sim_s_per_real_s"] = simulated / real;
    state.counters["attempt_s"] = simulated / double(state.iterations());
}
BENCHMARK(BM_WholeAttempt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
