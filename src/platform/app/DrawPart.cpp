// The drawing back end: a window (or, headless, an offscreen context when a screenshot is
// asked for, else no GL at all), the frame drawn through the main camera with the
// interface over it, the window's events, and the windowed frame clock.
#include "platform/app/Engine.h"
#include "platform/app/EngineParts.h"
#include "platform/core/Log.h"
#include "platform/input/SdlEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRenderer.h"
#include <chrono>

namespace engine {

struct DrawPart::State {
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;
    std::chrono::steady_clock::time_point lastFrame{};
    bool clockStarted = false;
    int drawCalls = 0;
};

namespace {

// The light comes from the upper left, in front: tops and left sides bright, bottoms and
// right sides darker, so bevelled blocks read as solid from a camera straight ahead.
DirectionalLight GameLight() {
    DirectionalLight light;
    light.direction = {0.45f, -0.75f, 0.55f};
    light.color = {0.62f, 0.62f, 0.6f, 1};
    light.ambient = {0.5f, 0.52f, 0.58f, 1};
    return light;
}

}  // namespace

DrawPart::DrawPart(Engine& e) : engine(e), state(std::make_unique<State>()) {}
DrawPart::~DrawPart() { close(); }

bool DrawPart::open() {
    const EngineSettings& s = engine.settings();
    Vec2 screen{float(s.width), float(s.height)};
    bool wantGl = !s.headless || !s.screenshot.empty();
    if (wantGl) {
        auto device = std::make_unique<GraphicsDevice>();
        if (!device->open({.title = s.title, .width = s.width, .height = s.height, .headless = s.headless})) {
            Log::Error(s.headless ? "Cannot draw the screenshot " + s.screenshot : std::string("Cannot open the game window"));
            return false;
        }
        state->device = std::move(device);
        state->renderer = std::make_unique<Renderer>(*state->device);
        state->renderer->setLight(GameLight());
        screen = {float(state->device->drawableWidth()), float(state->device->drawableHeight())};
    }
    Camera::SetScreenSize(screen);
    UiCamera::SetScreenSize(screen);
    UiCamera::SetMainCameraSource([]() -> std::optional<CameraParams> {
        Camera* c = Camera::main();
        if (!c) return std::nullopt;
        return c->params();
    });
    // Replayed touches in world units go through the camera the player would see.
    engine.worldToScreen = [](Vec3 world) {
        Camera* c = Camera::main();
        if (!c) return Vec2{world.x, world.y};
        Vec3 p = c->WorldToScreenPoint(world);
        return Vec2{p.x, p.y};
    };
    return true;
}

void DrawPart::close() {
    if (!state) return;
    state->renderer.reset();
    state->device.reset();
    UiCamera::SetMainCameraSource(nullptr);
    engine.worldToScreen = nullptr;
}

void DrawPart::pollEvents() {
    GraphicsDevice* d = state->device.get();
    if (!d || d->headless()) return;
    int w = d->drawableWidth(), h = d->drawableHeight();
    float pixelScale = d->width() > 0 ? float(w) / float(d->width()) : 1.0f;
    SdlEvents::Poll(w, h, pixelScale, {.quit = [this] { engine.RequestQuit(); }, .resized = nullptr});
    // A resize (or a move to a screen of another density) shows in the drawable's size.
    Vec2 screen{float(d->drawableWidth()), float(d->drawableHeight())};
    if (!(screen == Camera::screenSize())) {
        Camera::SetScreenSize(screen);
        UiCamera::SetScreenSize(screen);
    }
}

int DrawPart::drawFrame() {
    GraphicsDevice* d = state->device.get();
    if (!d) return 0;
    Vec2 screen{float(d->drawableWidth()), float(d->drawableHeight())};
    Camera::SetScreenSize(screen);
    Camera* camera = Camera::main();
    Renderer& r = *state->renderer;
    SceneRenderer::Draw(r, camera);
    std::optional<CameraParams> params;
    if (camera) params = camera->params();
    UiRenderer::Draw(r, params ? &*params : nullptr, screen);
    r.end();
    state->drawCalls = r.drawCalls();
    return state->drawCalls;
}

// Headless runs keep no screen to show: they draw only for the screenshot.
void DrawPart::draw() {
    if (!engine.settings().headless) drawFrame();
}

int DrawPart::lastDrawCalls() const { return state->drawCalls; }

bool DrawPart::screenshot(const std::string& path) {
    if (!state->device) {
        Log::Error("Screenshot not taken, no graphics device: " + path);
        return false;
    }
    // Drawn afresh: a shown frame's buffer is gone, and headless runs draw nothing before.
    drawFrame();
    return state->device->screenshot(path);
}

float DrawPart::realFrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    float seconds = engine.settings().frameTime;
    if (state->clockStarted) seconds = std::chrono::duration<float>(now - state->lastFrame).count();
    state->lastFrame = now;
    state->clockStarted = true;
    // A stall (a dragged window, a slow load) must not turn into a burst of physics steps.
    return std::clamp(seconds, 0.0f, 0.1f);
}

void DrawPart::waitForNextFrame() {
    if (GraphicsDevice* d = state->device.get()) d->present();
}

}  // namespace engine
