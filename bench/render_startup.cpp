// What the player waits for before the first picture: opening the GL context (offscreen here,
// as in headless screenshot runs) and drawing the first frame of a level, then the cost of
// each further frame; and the game's own start to its main menu's first finished frame,
// with the driver's shader cache as this machine has it and without one (a first start:
// every program compiled).
#include "platform/app/EngineParts.h"
#include "platform/app/EngineServices.h"
#include "platform/render/CameraMath.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {

const std::string kMeshes = std::string(PENGUIN_SOURCE_DIR) + "/assets/meshes/";

struct LevelMeshes {
    std::unique_ptr<Mesh> cube = Mesh::load(kMeshes + "cube.obj");
    std::unique_ptr<Mesh> block = Mesh::load(kMeshes + "small_trap_up_left.obj");
    std::unique_ptr<Mesh> body = Mesh::load(kMeshes + "penguin_body.obj");
    std::unique_ptr<Mesh> head = Mesh::load(kMeshes + "penguin_head.obj");
    std::unique_ptr<Mesh> goal = Mesh::load(kMeshes + "goal_fish.obj");
    std::unique_ptr<Font> font = Font::load(std::string(PENGUIN_GEN_DIR) + "/" + Font::kDefaultPath, 48);
};

// A level's worth: 8x6 grid of cubes, a few blocks, the penguin, the goal, a panel of
// icons and a line of text.
void drawLevel(GraphicsDevice& device, Renderer& r, const LevelMeshes& m) {
    CameraParams cam;
    cam.orthoSize = 4;
    cam.position = {3.5f, -2.5f, -10};
    float aspect = float(device.drawableWidth()) / device.drawableHeight();
    r.begin({0.5f, 0.7f, 0.9f, 1}, CameraMath::ViewMatrix(cam), CameraMath::ProjectionMatrix(cam, aspect));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col)
            if (row == 5 || (row + col) % 7 == 0)
                r.drawMesh(*m.cube, {{0.8f, 0.85f, 0.95f, 1}, nullptr, true}, Mat4::translation({float(col), -float(row), 0}));
    for (int k = 0; k < 3; ++k) r.drawMesh(*m.block, {{1, 0.6f, 0.2f, 1}, nullptr, true}, Mat4::translation({2.0f * k, -4, 0}));
    r.drawMesh(*m.body, {{0.1f, 0.1f, 0.15f, 1}, nullptr, true}, Mat4::translation({0, -4, 0}));
    r.drawMesh(*m.head, {{0.1f, 0.1f, 0.15f, 1}, nullptr, true}, Mat4::translation({0.03f, -3.87f, 0}));
    r.drawMesh(*m.goal, {}, Mat4::translation({7, -4, 0}));
    for (int k = 0; k < 6; ++k) r.drawRect({8.5f, -float(k)}, {9.3f, 0.8f - k}, nullptr, {1, 1, 1, 0.8f});
    r.beginOverlay(float(device.drawableWidth()), float(device.drawableHeight()));
    r.drawText(*m.font, "World 1 - Level 3", {20, 20}, 32, {1, 1, 1, 1});
    r.end();
}

void BM_OpenOffscreenContext(benchmark::State& state) {
    for (auto _ : state) {
        GraphicsDevice device;
        if (!device.open({.title = "bench", .headless = true})) state.SkipWithError("no context");
        benchmark::DoNotOptimize(device.isOpen());
    }
}
BENCHMARK(BM_OpenOffscreenContext)->Unit(benchmark::kMillisecond);

// From nothing to the first level frame read back: context, shader, uploads, drawing.
void BM_OpenAndFirstFrame(benchmark::State& state) {
    LevelMeshes meshes;
    for (auto _ : state) {
        GraphicsDevice device;
        if (!device.open({.title = "bench", .headless = true})) state.SkipWithError("no context");
        Renderer renderer(device);
        drawLevel(device, renderer, meshes);
        benchmark::DoNotOptimize(device.readPixels());
    }
}
BENCHMARK(BM_OpenAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_LevelFrame(benchmark::State& state) {
    LevelMeshes meshes;
    GraphicsDevice device;
    if (!device.open({.title = "bench", .headless = true})) state.SkipWithError("no context");
    Renderer renderer(device);
    drawLevel(device, renderer, meshes);
    for (auto _ : state) {
        drawLevel(device, renderer, meshes);
        device.present();
        benchmark::DoNotOptimize(device.readPixels().size());
    }
    state.counters["draw_calls"] = renderer.drawCalls();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond);

// From nothing to the menu's first frame finished, offscreen at 1280x720: the game's start
// (its data check included, as headless runs do it first), the frame's logic, the drawing
// of every pixel and the pictures it shows. Argument 1: no shader cache, as on a first start
// (Mesa reads the setting when its driver opens, which each start here does again).
void BM_MenuFirstFrame(benchmark::State& state) {
    if (state.range(0)) setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    const std::string shot = TestWorld::TempDir("bench-start") + "/menu.png";
    for (auto _ : state) {
        TestWorld world(TestWorld::Options{.extraArgs = {"--screenshot", shot, "--size", "1280x720"}});
        if (!world.started()) state.SkipWithError("the game did not start");
        world.frames(1);
        world.engine().services().drawing().drawFrame();
        engine::gl::Finish();
    }
    unsetenv("MESA_SHADER_CACHE_DISABLE");
}
BENCHMARK(BM_MenuFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
