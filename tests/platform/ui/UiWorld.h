#pragma once
// The interface parts of the engine over scene files written by a test: a scene manager,
// a scheduler and a tween system run by the engine's frame steps, with no window. A Clicker behaviour records the bound
// operations that buttons call.
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameSteps.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenSystem.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiEventSystem.h"
#include "support/TestContext.h"
#include <map>
#include <string>
#include <vector>

// The clicks heard in the bound context (the test's own).
inline std::vector<std::string>& Clicks() {
    struct Heard {
        std::vector<std::string> clicks;
    };
    return engine::Context::current().slot<Heard>().clicks;
}

class Clicker : public engine::Behaviour {
public:
    // The names given here are what scene data can bind to, and the three operations cover a call
    // with no argument, a bool and an int.
    static void Describe(engine::Fields<Clicker>& f) {
        f.operation("Tap", &Clicker::Tap).operation("Toggle", &Clicker::Toggle).operation("Pick", &Clicker::Pick);
    }
    void Tap() { Clicks().push_back(object().name() + ".Tap"); }
    void Toggle(bool on) { Clicks().push_back(object().name() + ".Toggle(" + (on ? "true" : "false") + ")"); }
    void Pick(int n) { Clicks().push_back(object().name() + ".Pick(" + std::to_string(n) + ")"); }
};

inline void RegisterUiTestTypes() {
    static bool done = false;  // the registry is the process's: filled once, read after
    if (done) return;
    done = true;
    using engine::TypeRegistry;
    TypeRegistry::Register<engine::RectTransform>("RectTransform");
    TypeRegistry::Register<engine::Canvas>("Canvas");
    TypeRegistry::Register<engine::Image>("Image");
    TypeRegistry::Register<engine::Text>("Text");
    TypeRegistry::Register<engine::Button>("Button");
    TypeRegistry::Register<engine::UiEventSystem>("UiEventSystem");
    TypeRegistry::Register<Clicker>("Clicker");
}

class UiWorld : public TestContext, public Stepping<UiWorld> {
public:
    // files: relative path -> text (scenes/*.json, templates, sprites); the first scene
    // in name order is loaded by load().
    explicit UiWorld(std::map<std::string, std::string> files = {}, engine::Vec2 screen = {1280, 720})
        : TestContext("ui-world") {
        RegisterUiTestTypes();
        for (auto& [rel, text] : files) {
            folder.write(rel, text);
            if (rel.rfind("scenes/", 0) == 0) scenePaths_.push_back(rel);
        }
        engine::Assets::SetRoots({folder.path(), PENGUIN_GEN_DIR});  // the default font comes from there
        engine::SceneManager::SetCurrent(&scenes);
        engine::Scheduler::SetCurrent(&scheduler);
        engine::UiCamera::SetScreenSize(screen);
        scenes.SetBuildList(scenePaths_);
    }
    ~UiWorld() {
        scenes.DestroyAll();
        scheduler.clear();
    }

    bool load(int index = 0) { return scenes.LoadNow(index); }
    // One frame in the engine's order, with this module's parts: input and tweens.
    void frame() {
        engine::FrameParts parts;
        parts.input = [] { engine::Input::BeginFrame(); };
        parts.animate = [this](float delta, float) { tweens.Advance(delta); };
        steps_.run(float(frameSeconds()), parts);
    }
    static bool running() { return true; }
    static double frameSeconds() { return 1.0 / 60; }

    // By path from a top-level object: "Canvas/Panel/Icon".
    engine::Object* find(const std::string& path) const {
        size_t slash = path.find('/');
        engine::Object* o = nullptr;
        // Destroyed objects are passed over, but inactive ones are still found. Neither this loop
        // nor the one over children stops at a match, so among equal names the last one wins.
        for (auto& obj : scenes.objects())
            if (obj->alive() && !obj->transform().parent() && obj->name() == path.substr(0, slash)) o = obj.get();
        // Each pass takes the part between two slashes: for "Canvas/Panel/Icon" the slashes are at
        // 6 and 12, giving "Panel", then "Icon" up to the end. A part with no match makes o null,
        // which ends the loop and returns null.
        while (o && slash != std::string::npos) {
            size_t next = path.find('/', slash + 1);
            std::string part = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
            engine::Object* child = nullptr;
            for (auto* t : o->transform().children())
                if (t->object().name() == part) child = &t->object();
            o = child;
            slash = next;
        }
        return o;
    }
    template <class T> T* get(const std::string& path) const {
        engine::Object* o = find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    engine::SceneManager scenes;
    engine::Scheduler scheduler;
    engine::TweenSystem tweens;
    std::vector<std::string>& errors = log.errors;
    std::vector<std::string>& infos = log.infos;
    const std::string& root() const { return folder.path(); }

private:
    // Built from scenes and scheduler, so it has to be declared after them.
    engine::FrameSteps steps_{scenes, scheduler};
    std::vector<std::string> scenePaths_;
};
