// The cost of drawing the game scene: a level of world 1 at 1280x720, offscreen on Mesa's
// software renderer. A whole frame, from the scene's objects to finished pixels; and a
// frame of the idle level as the window draws it, redrawing only what changed (the
// penguin's idle animation). And the main menu's opening, its two pictures sliding in at
// both edges once the greeting penguin has walked off, drawn whole or as the window draws it (the changed
// rectangles only). A whole frame at one sample, with and without the pass that smooths
// its edges. The penguin's walk and the win effect, by rectangles. "cpu_ms" counts every thread of the process, the software renderer's
// included.
#include "platform/app/EngineParts.h"
#include "platform/app/EngineServices.h"
#include "platform/base/Time.h"
#include "platform/render/GlFunctions.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <fstream>
#include <sys/resource.h>

namespace {

double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Level {
    std::unique_ptr<TestWorld> world;
    engine::DrawPart* drawing = nullptr;
    explicit Level(benchmark::State& state, std::vector<std::string> args = {}) {
        std::string shot = TestWorld::TempDir("bench-draw") + "/end.png";
        args.insert(args.end(), {"--screenshot", shot, "--size", "1280x720"});
        world = std::make_unique<TestWorld>(TestWorld::Options{.world = 1, .level = 1, .extraArgs = args});
        if (!world->started()) state.SkipWithError("the game did not start");
        world->seconds(6);  // past the level's opening pictures
        drawing = &world->engine().services().drawing();
        drawing->drawFrame();  // textures and meshes sent once
        engine::gl::Finish();
    }
};

// What each benchmark times: `state`'s frames, each a game frame first when `step`, then its
// picture drawn whole or only where it changed, finished by the software renderer. Sets
// cpu_ms (the process's, every rasterizer thread counted) and gives the mean share of the
// screen's pixels drawn a frame.
enum class Drawn { Whole, Changes };
double TimeFrames(benchmark::State& state, TestWorld& world, engine::DrawPart& drawing, bool step, Drawn drawn) {
    double cpu0 = processCpuMs(), share = 0;
    for (auto _ : state) {
        if (step) world.frames(1);
        if (drawn == Drawn::Whole) drawing.drawFrame();
        else drawing.drawChanges();
        engine::gl::Finish();  // the software renderer works until here
        share += drawing.lastDrawnShare();
    }
    state.counters["cpu_ms"] = (processCpuMs() - cpu0) / double(state.iterations());
    return share / double(state.iterations());
}

void BM_GameSceneWholeFrame(benchmark::State& state) {
    Level level(state);
    TimeFrames(state, *level.world, *level.drawing, false, Drawn::Whole);
    state.counters["draw_calls"] = level.drawing->lastDrawCalls();
}
BENCHMARK(BM_GameSceneWholeFrame)->Unit(benchmark::kMillisecond);

// Argument 1: with the edge-smoothing pass, as a software rasterizer's window draws from its
// second frame on; 0: without.
void BM_GameSceneIdleFrame(benchmark::State& state) {
    Level level(state, {"--samples", "1"});
    level.drawing->setEdgeSmoothing(state.range(0) != 0);
    level.drawing->drawFrame();
    engine::gl::Finish();
    TimeFrames(state, *level.world, *level.drawing, true, Drawn::Changes);
    state.counters["draw_calls"] = level.drawing->lastDrawCalls();
}
BENCHMARK(BM_GameSceneIdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole frame at one sample a pixel, as a software rasterizer's window draws it, with the
// edge-smoothing pass (argument 1) and without (0): the difference is the pass's cost over
// the screen the level's meshes cover (most of the grid).
void BM_GameSceneOneSampleFrame(benchmark::State& state) {
    Level level(state, {"--samples", "1"});
    level.drawing->setEdgeSmoothing(state.range(0) != 0);
    level.drawing->drawFrame();
    engine::gl::Finish();
    TimeFrames(state, *level.world, *level.drawing, false, Drawn::Whole);
    state.counters["draw_calls"] = level.drawing->lastDrawCalls();
}
BENCHMARK(BM_GameSceneOneSampleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Frames of the opening's slide (its four seconds, from when the greeting penguin has
// walked off): argument 1 draws each whole, 0 only the rectangles that changed. Fixed iterations keep every run inside the slide.
void BM_MainMenuOpeningFrame(benchmark::State& state) {
    std::string shot = TestWorld::TempDir("bench-draw") + "/end.png";
    TestWorld world(TestWorld::Options{.extraArgs = {"--screenshot", shot, "--size", "1280x720"}});
    if (!world.started()) state.SkipWithError("the game did not start");
    // The pictures come in once the greeting penguin has walked off: from the first frame
    // they move on.
    engine::RectTransform* picture = nullptr;
    for (auto& o : engine::SceneManager::current().objects())
        if (o->path() == "Canvas/PanelHome/ImageOne") picture = o->GetComponent<engine::RectTransform>();
    if (!picture) state.SkipWithError("no picture to slide in");
    world.seconds(10);
    const engine::Vec2 held = picture ? picture->pivot() : engine::Vec2{};
    while (picture && picture->pivot() == held && engine::Time::time() < 40) world.frames(1);
    engine::DrawPart& drawing = world.engine().services().drawing();
    drawing.drawFrame();
    engine::gl::Finish();
    TimeFrames(state, world, drawing, true, state.range(0) != 0 ? Drawn::Whole : Drawn::Changes);
}
BENCHMARK(BM_MainMenuOpeningFrame)->Arg(1)->Arg(0)->Iterations(150)->Unit(benchmark::kMillisecond);

// Frames of the penguin's walk over world 1's level 2 (tapped once its opening pictures
// have gone): argument 1 draws each whole, 0 only the rectangles that changed, as the
// window does. "drawn_share" is the share of the screen's pixels drawn again a frame.
// Fixed iterations keep every run inside the walk.
void BM_WalkingFrame(benchmark::State& state) {
    const std::string dir = TestWorld::TempDir("bench-draw");
    const std::string tap = dir + "/tap.txt";
    std::ofstream(tap) << "6.0 begin 0 -3 world\n6.1 end 0 -3 world\n";
    TestWorld world(TestWorld::Options{
        .world = 1, .level = 2, .extraArgs = {"--screenshot", dir + "/end.png", "--size", "1280x720", "--replay", tap}});
    if (!world.started()) state.SkipWithError("the game did not start");
    world.seconds(6.5);
    engine::DrawPart& drawing = world.engine().services().drawing();
    drawing.drawFrame();
    engine::gl::Finish();
    state.counters["drawn_share"] = TimeFrames(state, world, drawing, true, state.range(0) != 0 ? Drawn::Whole : Drawn::Changes);
}
BENCHMARK(BM_WalkingFrame)->Arg(1)->Arg(0)->Iterations(120)->Unit(benchmark::kMillisecond);

// Frames of the win effect (its stars, sparks and confetti thrown up over world 1's level 2
// at the goal's height, as a win throws them), by rectangles as the window draws them:
// "drawn_share" is the share of the screen's pixels drawn again a frame. Fixed iterations
// keep every run inside the effect's 1.5 s.
void BM_WinEffectFrame(benchmark::State& state) {
    Level level(state, {"--samples", "1"});
    level.drawing->setEdgeSmoothing(true);
    auto* effect = engine::Assets::Get<engine::Template>("templates/VictoryEffect.json");
    if (!effect) state.SkipWithError("no win effect");
    else engine::Instantiate(effect, {7, -2.8f, 0}, engine::Quat{});
    level.world->frames(1);
    level.drawing->drawFrame();
    engine::gl::Finish();
    state.counters["drawn_share"] = TimeFrames(state, *level.world, *level.drawing, true, Drawn::Changes);
}
BENCHMARK(BM_WinEffectFrame)->Iterations(80)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
