// Cost of one physics step and of the walker's two casts in a level-sized world:
// 60 static unit blocks on a grid, a few dynamic blocks resting on them, a kinematic one.
#include <benchmark/benchmark.h>

#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace engine;

struct LevelWorld {
    PhysicsWorld world;
    BodyHandle mover;

    LevelWorld() {
        ColliderDesc block;
        block.shape = ShapeDesc::box({1, 1, 1});
        block.layer = 7;
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 10; ++col) world.createStaticCollider(block, {{float(col), -float(row), 0}, {}});
        for (int i = 0; i < 3; ++i) {
            BodyDesc desc;
            desc.pose.position = {1.0f + 3 * i, 1.2f, 0};
            desc.freezeRotation = true;
            world.createCollider(block, world.createBody(desc));
        }
        BodyDesc kinematic;
        kinematic.pose.position = {0, 1, 0};
        kinematic.kinematic = true;
        mover = world.createBody(kinematic);
        world.createCollider(block, mover);
        for (int i = 0; i < 50; ++i) world.step(0.02f);  // let the blocks settle
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    LevelWorld level;
    int i = 0;
    for (auto _ : state) {
        level.world.setPose(level.mover, {{0.01f * (i++ % 500), 1, 0}, {}});
        level.world.step(0.02f);
        benchmark::DoNotOptimize(level.world.events().data());
    }
}
BENCHMARK(BM_PhysicsStep);

void BM_WalkerCasts(benchmark::State& state) {
    LevelWorld level;
    int i = 0;
    for (auto _ : state) {
        // From two places in turn: a cast asked again just as before is answered from memory.
        const float x = (i++ & 1) ? 2.2f : 2.21f;
        auto down = level.world.raycast({x, 0.9f, 0}, {0, -1, 0}, 1, 1u << 7);
        auto ahead = level.world.sphereCast({x + 0.1f, 1.0f, 0}, 0.3f, {1, 0, 0}, 0.5f, 1u << 7);
        benchmark::DoNotOptimize(down);
        benchmark::DoNotOptimize(ahead);
    }
}
BENCHMARK(BM_WalkerCasts);

}  // namespace

BENCHMARK_MAIN();
