// For the browser test (web/test): where things are on the screen, so that its touches
// land where a finger's would. Points are drawable pixels from the bottom left, through
// the main camera, as JSON: [[x, y], ...].
#include "platform/app/Engine.h"
#include "platform/app/EngineParts.h"
#include "platform/app/EngineServices.h"
#include "platform/base/Platform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include <emscripten.h>
#include <string>

namespace {
std::string g_answer;

const char* Answer(const std::string& json) {
    g_answer = json;
    return g_answer.c_str();
}

std::string Point(engine::Vec2 p) { return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]"; }

std::string Point(engine::Vec3 world) {
    auto& toScreen = engine::Engine::current().worldToScreen;
    return toScreen ? Point(toScreen(world)) : "null";
}
}  // namespace

// Every active object of that name: a world object through the camera; an object of a
// screen-space interface (inWorld 0) where it stands, its position being in pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_screen_points(const char* name, int inWorld) {
    std::string json = "[";
    for (auto& o : engine::Engine::current().scenes().objects()) {
        if (!o->alive() || !o->activeInHierarchy() || o->name() != name) continue;
        if (json.size() > 1) json += ",";
        engine::Vec3 p = o->transform().position();
        json += inWorld ? Point(p) : Point(engine::Vec2{p.x, p.y});
    }
    return Answer(json + "]");
}

// A point of the world, such as a level cell.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_world_to_screen(float x, float y, float z) {
    return Answer(Point({x, y, z}));
}

// Every button a press can reach now, on the screen's interface: its object's name and its
// drawn rectangle in pixels from the bottom left, [[name, x0, y0, x1, y1], ...].
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_buttons() {
    std::string json = "[";
    for (auto& o : engine::Engine::current().scenes().objects()) {
        if (!o->alive() || !o->activeInHierarchy()) continue;
        auto* b = o->GetComponent<engine::Button>();
        auto* rt = o->GetComponent<engine::RectTransform>();
        if (!b || !rt || !b->isActiveAndEnabled() || !b->interactable()) continue;
        const engine::Canvas* canvas = nullptr;
        for (const engine::Transform* t = &o->transform(); t && !canvas; t = t->parent())
            if (auto* c = t->object().GetComponent<engine::Canvas>(); c && c->isRootCanvas()) canvas = c;
        if (!canvas || canvas->renderMode() != engine::CanvasRenderMode::Overlay) continue;
        auto c = rt->worldCorners();
        if (json.size() > 1) json += ",";
        json += "[\"" + o->name() + "\"," + std::to_string(c[0].x) + "," + std::to_string(c[0].y) + "," +
                std::to_string(c[2].x) + "," + std::to_string(c[2].y) + "]";
    }
    return Answer(json + "]");
}

// The button a press at the point (pixels from the bottom left) goes to, as a finger's
// would: "" for none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_button_at(float x, float y) {
    auto camera = engine::UiCamera::Main();
    engine::Button* b = engine::UiRaycaster::ButtonWithin({x, y}, engine::UiCamera::ScreenSize(),
                                                          camera ? &*camera : nullptr, engine::Platform::FingertipPixels());
    return Answer(b ? b->object().name() : std::string());
}

// What every active object of that name writes, as JSON strings: ["World 1 · Level 2"].
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_texts(const char* name) {
    std::string json = "[";
    for (auto& o : engine::Engine::current().scenes().objects()) {
        if (!o->alive() || !o->activeInHierarchy() || o->name() != name) continue;
        auto* t = o->GetComponent<engine::Text>();
        if (!t) continue;
        std::string quoted;
        for (char ch : t->text()) quoted += ch == '"' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
        if (json.size() > 1) json += ",";
        json += "\"" + quoted + "\"";
    }
    return Answer(json + "]");
}

// The words the first object of that name shows (shown or not), in the player's language.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_text_of(const char* name) {
    for (auto& o : engine::Engine::current().scenes().objects())
        if (o->alive() && o->name() == name)
            if (auto* t = o->GetComponent<engine::Text>()) return Answer(t->text());
    return Answer("");
}

// Steady frames (the world drawn at fewer pixels while whole frames fall behind) on or off,
// so the test can measure the frame rate with and without them; and the world's share now.
extern "C" EMSCRIPTEN_KEEPALIVE void web_steady_frames(int on) { engine::Engine::current().services().drawing().setSteadyFrames(on != 0); }

extern "C" EMSCRIPTEN_KEEPALIVE double web_world_scale() { return engine::Engine::current().services().drawing().worldScale(); }

// The steps down steady frames took (some perhaps taken back, where they did not pay).
extern "C" EMSCRIPTEN_KEEPALIVE int web_steady_steps() { return engine::Engine::current().services().drawing().steadySteps(); }

// The world's share fixed for the frames drawn whole (0: steady frames decide).
extern "C" EMSCRIPTEN_KEEPALIVE void web_world_share(double share) {
    engine::Engine::current().services().drawing().fixWorldScale(static_cast<float>(share));
}
