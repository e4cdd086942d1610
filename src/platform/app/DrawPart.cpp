// The drawing back end: a window (or, headless, an offscreen context when a screenshot is
// asked for, else no GL at all), the frame drawn through the main camera with the
// interface over it, the window's events, and the windowed frame clock.
//
// A windowed frame is first traced (nothing drawn) and compared with the last one; only
// the pixels that changed are drawn again, and a frame in which nothing changed shows
// nothing new at all. On a software renderer a still scene then costs next to nothing,
// and a breathing character only its own few pixels. The rest of the picture must be kept
// between frames: by the window itself when its back buffer survives a swap (software
// renderers copy it to the screen), which the first shown frame finds out, else in a
// target of our own that is copied to the window for every shown frame.
#include "platform/app/Engine.h"
#include "platform/app/EngineParts.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/base/StartupTrace.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SteadyFrames.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRenderer.h"
#include <SDL.h>
#include <chrono>

namespace engine {

struct DrawPart::State {
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> target = std::make_unique<RenderTarget>();
    FrameDamage damage;
    // Where the picture is kept: not known before the first shown frame, the window's own
    // back buffer, our target, or nowhere (every frame drawn whole).
    enum class Keeper { Unknown, Window, Target, None } keeper = Keeper::Unknown;
    std::chrono::steady_clock::time_point lastFrame{}, lastShown{};
    bool clockStarted = false;
    bool unshown = false;  // a picture was drawn that the window does not show yet
    bool pending = false;  // a change not drawn yet, since pendingSince
    Vec2 lastMouse{};      // where the pointer was at the last traced frame
    std::chrono::steady_clock::time_point pendingSince{};
    Damage lastChange;     // the change from the last drawn frame, as the last traced frame found it
    bool exposed = false;  // the window lost its picture (uncovered, resized)
    bool watching = false;
    int drawCalls = 0;
    double drawnShare = 0;
    bool smoothing = false;  // the world's edges smoothed by a post pass, once the first frame is shown
    // Steady frames: the pace of the frames drawn whole, and the share of pixels the world
    // gets in them.
    bool steadyOn = Platform::kBrowser;
    SteadyFrames steady;
    std::chrono::steady_clock::time_point lastDraw{};
    bool lastWhole = false;
    float drawnScale = 1;  // the world's share in the last frame drawn whole
    float fixedScale = 0;  // set by fixWorldScale
};

namespace {

// From the upper left, in front: the slanted camera shows the blocks' tops in the light
// and their right sides in shade, so they read as solid.
DirectionalLight GameLight() {
    DirectionalLight light;
    light.direction = {0.45f, -0.75f, 0.55f};
    light.color = {0.62f, 0.62f, 0.6f, 1};
    light.ambient = {0.5f, 0.52f, 0.58f, 1};
    return light;
}

// Window events are seen as they arrive, whoever polls them.
int WatchWindow(void* data, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT &&
        (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         e->window.event == SDL_WINDOWEVENT_RESTORED || e->window.event == SDL_WINDOWEVENT_SHOWN))
        static_cast<DrawPart::State*>(data)->exposed = true;
    return 0;
}

// Shows the first frame and tells whether the window's back buffer still holds it after
// the swap, from pixels spread over the screen.
bool WindowKeepsItsPicture(GraphicsDevice& d) {
    const int w = d.drawableWidth(), h = d.drawableHeight();
    auto sample = [&] {
        std::vector<std::uint8_t> px;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                std::uint8_t rgba[4] = {0, 0, 0, 0};
                gl::ReadPixels(w * i / 6, h * j / 6, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
                px.insert(px.end(), rgba, rgba + 4);
            }
        return px;
    };
    RenderTarget::BindWindow();
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> before = sample();
    d.present();
    return sample() == before;
}

// Even with nothing new, the picture is shown again now and then, in case a window system
// dropped it without saying so.
constexpr double kReshowSeconds = 0.5;
// Past this share of the screen, one whole frame is cheaper than a clipped one.
constexpr double kWholeShare = 0.6;
// What only moves, and slowly, is drawn once it has moved kStepPixels since it was last
// drawn, while no finger is down: a breath needs no 60 pictures a second. A held-back move
// of a pixel or more is drawn kSlowestSeconds after at the latest; one of less than a
// pixel waits until it has grown to a pixel or what moves has come to rest (a breath that
// sways a fraction of a pixel is not drawn four times a second, a slide that stops short
// of its step still shows where it ends). A small rectangle (under kSmallShare of the
// screen: a figure walking, an effect) steps at a pixel, so a walk of two pixels a frame is drawn in every
// frame (held back to 20 pictures a second, as small changes once were, it judders) at
// the cost of its own few pixels; a large one (pictures sliding in) at kLargeStepPixels,
// since each of its frames costs a large share of a whole one. What comes, goes or changes
// colour is drawn at once. Where the changes lie apart, each is drawn at its own rate (a
// figure walking beside sliding pictures).
constexpr double kSmallShare = 0.05;
constexpr float kStepPixels = 1, kLargeStepPixels = 4;
constexpr double kSlowestSeconds = 0.25;

}  // namespace

DrawPart::DrawPart(Engine& e) : engine(e), state(std::make_unique<State>()) {}
DrawPart::~DrawPart() { close(); }

bool DrawPart::open() {
    const EngineSettings& s = engine.settings();
    Vec2 screen{float(s.width), float(s.height)};
    bool wantGl = !s.headless || !s.screenshot.empty();
    state->target = std::make_unique<RenderTarget>();
    if (wantGl) {
        auto device = std::make_unique<GraphicsDevice>();
        if (!device->open({.title = s.title,
                           .windowClass = s.windowClass,
                           .iconFile = s.windowIcon.empty() ? std::string() : Assets::Resolve(s.windowIcon),
                           .width = s.width,
                           .height = s.height,
                           .headless = s.headless})) {
            Log::Error(s.headless ? "Cannot draw the screenshot " + s.screenshot : std::string("Cannot open the game window"));
            return false;
        }
        state->target = std::make_unique<RenderTarget>(s.samples > 0 ? s.samples : device->softwareRasterizer() ? 1 : 4);
        state->device = std::move(device);
        state->renderer = std::make_unique<Renderer>(*state->device);
        state->renderer->setLight(GameLight());
        Texture::SetSidesOffPowersOfTwo(state->device->softwareRasterizer());
        // Nothing is ever shown headless, so nothing tells whether a window would keep its
        // picture: our own target keeps it. A browser clears the canvas once it has shown
        // it, after the probe of the first frame has looked, so there too.
        if (s.headless || Platform::kBrowser) state->keeper = State::Keeper::Target;
        screen = {float(state->device->drawableWidth()), float(state->device->drawableHeight())};
        // A multisampled target is where the frames are drawn wherever the context makes
        // one, window or not; the window only shows its copy. A one-sample target is made
        // only once it is needed (a window that does not keep its picture, headless): a
        // screen-sized picture and depth (3 ms and 7 MB at 1280x720) that a window which
        // keeps its own never uses.
        if (state->target->samplesWanted() > 1 && state->target->bind(int(screen.x), int(screen.y)) &&
            state->target->samples() > 1)
            state->keeper = State::Keeper::Target;
        // Without multisampling (a software rasterizer, or one sample asked for) the world's
        // edges are smoothed by a post pass instead: from the frame after the first shown
        // one, so that the first picture waits for no second program.
        state->smoothing = state->target->samples() <= 1;
        RenderTarget::BindWindow();
        if (!s.headless) {
            SDL_AddEventWatch(WatchWindow, state.get());
            state->watching = true;
            SdlEvents::OpenControllers();
        }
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
    if (state->watching) {
        SDL_DelEventWatch(WatchWindow, state.get());
        SdlEvents::CloseControllers();
    }
    state->watching = false;
    state->target = std::make_unique<RenderTarget>();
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
    SdlEvents::Poll(w, h, pixelScale,
                    {.quit = [this] { engine.RequestQuit(); }, .resized = nullptr, .fullScreen = [d] { d->toggleFullScreen(); }});
    // A resize (or a move to a screen of another density) shows in the drawable's size.
    Vec2 screen{float(d->drawableWidth()), float(d->drawableHeight())};
    if (!(screen == Camera::screenSize())) {
        Camera::SetScreenSize(screen);
        UiCamera::SetScreenSize(screen);
    }
}

namespace {

// One pass over what the frame shows: the world through the camera, then the interface.
void DrawScene(Renderer& r, Vec2 screen) {
    Camera* camera = Camera::main();
    SceneRenderer::Draw(r, camera);
    std::optional<CameraParams> params;
    if (camera) params = camera->params();
    UiRenderer::Draw(r, params ? &*params : nullptr, screen);
    r.end();
}

}  // namespace

int DrawPart::drawFrame() {
    state->damage.forget();
    return drawChanges();
}

int DrawPart::drawChanges(bool paced) {
    GraphicsDevice* d = state->device.get();
    if (!d) return 0;
    int w = d->drawableWidth(), h = d->drawableHeight();
    Vec2 screen{float(w), float(h)};
    Camera::SetScreenSize(screen);
    Renderer& r = *state->renderer;

    r.setTracing(true);
    DrawScene(r, screen);
    r.setTracing(false);
    std::vector<DrawNote> notes = r.takeNotes();
    std::vector<Renderer::TracedTexture> textures = r.takeTracedTextures();
    for (const Renderer::TracedTexture& t : textures) t.texture->markShown();
    Texture::EndShownFrame();  // what has not been on screen for a while leaves memory
    // The frame after one drawn whole tells how long a whole frame takes.
    const auto drawAt = std::chrono::steady_clock::now();
    if (state->steadyOn && state->lastWhole) state->steady.WholeFrame(std::chrono::duration<double>(drawAt - state->lastDraw).count());
    state->lastDraw = drawAt;
    state->lastWhole = false;
    const float scale = worldScale();
    // Back at the screen's own size, the blurred world goes at once.
    if (scale >= 1 && state->drawnScale < 1) state->damage.forget();
    Damage changed = state->damage.compare(notes, w, h);
    const Vec2 mouse = state->lastMouse;
    state->lastMouse = Input::mousePosition();
    if (changed.empty()) {
        state->pending = false;
        state->lastChange = {};
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!state->pending) state->pendingSince = now;
    state->pending = true;
    const double screenArea = double(w) * double(h);
    // A finger down, or this frame's press, release or pointer move, is answered at once
    // (a button's hover or release size is a move of a few pixels).
    const bool answering = Input::touchCount() > 0 || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) ||
                           !(Input::mousePosition() == mouse);
    const bool pacing = paced && !answering;
    // Each rectangle on its own where it can be: what has moved far enough, else what has
    // waited long enough and moved a pixel, else what has come to rest; the rest waits on.
    // Nothing moved since the last traced frame when the change since the last drawn one is
    // the same again (a breath changes it in every frame).
    bool part = false;
    const bool still = changed.rects == state->lastChange.rects && changed.moved == state->lastChange.moved;
    state->lastChange = changed;
    if (pacing && !changed.moved.empty()) {
        const bool overdue = std::chrono::duration<double>(now - state->pendingSince).count() >= kSlowestSeconds;
        std::vector<PixelRect> due;
        for (size_t k = 0; k < changed.rects.size(); ++k) {
            const bool small = double(changed.rects[k].area()) < kSmallShare * screenArea;
            const float moved = changed.moved[k];
            if (moved >= (small ? kStepPixels : kLargeStepPixels) || (overdue && (moved >= kStepPixels || still)))
                due.push_back(changed.rects[k]);
        }
        if (due.empty()) return 0;
        part = due.size() < changed.rects.size();
        changed.rects = std::move(due);
    }
    // Pictures not read yet (the first frame's, a new screen's) are read side by side
    // while the drawing goes on; each draw waits only for its own.
    for (const Renderer::TracedTexture& t : textures) t.texture->prefetch(t.drawn);

    using Keeper = State::Keeper;
    if (state->keeper != Keeper::Target) RenderTarget::BindWindow();
    else if (!state->target->bind(w, h)) state->keeper = Keeper::None;
    bool kept = state->keeper == Keeper::Window || state->keeper == Keeper::Target;
    if (!kept || double(changed.area()) >= kWholeShare * screenArea) {
        changed = Damage::Whole(w, h);
        part = false;
    }
    if (part) {
        state->damage.drewPart(std::move(notes), changed.rects, w, h);
    } else {
        state->damage.update(std::move(notes), w, h);
        state->pending = false;
    }
    if (!kept) state->damage.forget();  // the next frame is drawn whole again
    // One pass over the frame for each rectangle, each clipped to it; a whole frame unclipped.
    const bool whole = changed.whole(w, h);
    // The smoothing pass runs inside each rectangle only (Renderer::smoothWorldEdges). It
    // reads a few pixels beyond it, which a change does not alter; a smoothed pixel just
    // outside a change is not smoothed again, which a frame drawn whole tells apart by a
    // level or two at most (GameSceneLook's walk drawn in parts).
    // Only a frame drawn whole draws its world scaled: the world goes into the screen's
    // corner before it is stretched. A part drawn later is sharp beside it, which the next
    // frame drawn whole evens out.
    r.setWorldScale(whole ? scale : 1.0f);
    if (whole) state->drawnScale = scale;
    state->lastWhole = whole;
    int drawCalls = 0;
    for (const PixelRect& rect : changed.rects) {
        r.setScissor(whole ? nullptr : &rect);
        DrawScene(r, screen);
        drawCalls += r.drawCalls();
    }
    r.setScissor(nullptr);
    r.setWorldScale(1);
    if (state->keeper == Keeper::Target)
        for (const PixelRect& rect : changed.rects) state->target->markDrawn(rect);
    state->unshown = true;
    state->drawCalls = drawCalls;
    state->drawnShare = std::min(1.0, double(changed.area()) / screenArea);
    if (state->keeper == Keeper::Unknown) StartupTrace::Step("first frame's draw calls made");
    return drawCalls;
}

// Headless runs keep no screen to show: they draw only for the screenshot.
void DrawPart::draw() {
    if (!engine.settings().headless) drawChanges(true);
}

int DrawPart::lastDrawCalls() const { return state->drawCalls; }

double DrawPart::lastDrawnShare() const { return state->drawnShare; }
bool DrawPart::edgeSmoothing() const { return state->smoothing; }
void DrawPart::setEdgeSmoothing(bool on) {
    state->smoothing = on;
    if (state->renderer && state->renderer->edgeSmoothing() != on) {
        state->renderer->setEdgeSmoothing(on);
        state->damage.forget();
    }
}

void DrawPart::setSteadyFrames(bool on) {
    state->steadyOn = on;
    if (!on) state->steady = SteadyFrames{};
    state->damage.forget();
}

float DrawPart::worldScale() const {
    return state->fixedScale > 0 ? state->fixedScale : state->steadyOn ? state->steady.scale() : 1.0f;
}
int DrawPart::steadySteps() const { return state->steady.stepsDown(); }
void DrawPart::fixWorldScale(float share) {
    state->fixedScale = share;
    state->damage.forget();
}

int DrawPart::samples() const { return state->keeper == State::Keeper::Target ? state->target->samples() : 1; }

bool DrawPart::screenshot(const std::string& path) {
    if (!state->device) {
        Log::Error("Screenshot not taken, no graphics device: " + path);
        return false;
    }
    // Drawn afresh and whole, as the frames after the first shown one are, then read from
    // the window's buffer.
    state->renderer->setEdgeSmoothing(state->smoothing);
    drawFrame();
    if (state->keeper == State::Keeper::Target && !state->target->copyToWindow()) {
        state->damage.forget();
        drawFrame();
        state->target->copyToWindow();
    }
    return state->device->screenshot(path);
}

bool DrawPart::screenshotAsKept(const std::string& path) {
    if (!state->device || state->keeper != State::Keeper::Target || !state->target->copyToWindow()) {
        Log::Error("Screenshot not taken, no kept picture: " + path);
        return false;
    }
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
    GraphicsDevice* d = state->device.get();
    if (!d) return;
    using Keeper = State::Keeper;
    auto now = std::chrono::steady_clock::now();
    bool due = std::chrono::duration<double>(now - state->lastShown).count() >= kReshowSeconds;
    // Only a kept picture can be shown again without drawing it; else the next frame
    // draws it whole.
    bool kept = state->keeper == Keeper::Window || state->keeper == Keeper::Target;
    bool reshow = kept && (state->exposed || due);
    if (!state->unshown && !reshow) {
        if (state->exposed) state->damage.forget();
        state->exposed = false;
        d->skipFrame();
        return;
    }
    if (state->keeper == Keeper::Target && !state->target->copyToWindow()) state->damage.forget();
    if (state->keeper == Keeper::Unknown && state->unshown) {
        state->keeper = WindowKeepsItsPicture(*d) ? Keeper::Window : Keeper::Target;
        StartupTrace::Step("first frame rasterized, shown and probed");
        if (state->keeper == Keeper::Target) state->damage.forget();  // the target starts empty
    } else {
        d->present();
    }
    state->unshown = state->exposed = false;
    state->lastShown = now;
    if (state->smoothing && !state->renderer->edgeSmoothing()) {
        state->renderer->setEdgeSmoothing(true);
        state->damage.forget();  // the next frame draws the whole picture smoothed
    }
}

}  // namespace engine
