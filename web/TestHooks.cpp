// For the browser test (web/test): where things are on the screen, so that its touches
// land where a finger's would. Points are drawable pixels from the bottom left, through
// the main camera, as JSON: [[x, y], ...].
#include "platform/app/Engine.h"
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
