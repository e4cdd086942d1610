#pragma once
// A headless engine over scene files written by the test, with a lifecycle recorder
// behaviour whose callbacks append "<object>.<callback>" lines to one shared log.
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "support/TestContext.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

// The calls heard in the bound context (the test's own).
struct Heard {
    std::vector<std::string> calls;
    bool logFrames = false;
};
inline Heard& Hearing() { return engine::Context::current().slot<Heard>(); }
inline std::vector<std::string>& Calls() { return Hearing().calls; }

class Recorder : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Recorder>& f) {
        f.field("waitScaled", &Recorder::waitScaled).field("waitReal", &Recorder::waitReal).field("count", &Recorder::count).operation("Ping", &Recorder::Ping);
    }
    void Ping() { note("Ping"); }
    // A negative wait means no sequence; zero or more makes Start begin one.
    float waitScaled = -1, waitReal = -1;
    int count = 0;

protected:
    void note(const std::string& what) { Calls().push_back(object().name() + "." + what); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override {
        note("Start");
        if (waitScaled >= 0) StartSequence(Waits(false, waitScaled));
        if (waitReal >= 0) StartSequence(Waits(true, waitReal));
    }
    void Update() override { if (Hearing().logFrames) note("Update"); }
    void FixedUpdate() override { if (Hearing().logFrames) note("FixedUpdate"); }
    void OnApplicationQuit() override { note("OnApplicationQuit"); }
    void OnDestroy() override { note("OnDestroy"); }
    engine::Sequence Waits(bool real, float s) {
        note(real ? "real.begin" : "scaled.begin");
        if (real) co_await engine::WaitReal(s);
        else co_await engine::Wait(s);
        note(real ? "real.end" : "scaled.end");
    }
};

class EngineFixture : public TestContext, public Stepping<EngineFixture> {
public:
    // files: relative path -> text; build.json is made from `scenes` when not given.
    // windowed: a real window (the tests' offscreen video driver) instead of headless.
    explicit EngineFixture(std::map<std::string, std::string> files, std::vector<std::string> scenes = {},
                           bool windowed = false)
        : TestContext("engine-fixture") {
        if (scenes.empty())
            for (auto& [rel, text] : files)
                if (rel.rfind("scenes/", 0) == 0) scenes.push_back(rel);
        if (!files.count("build.json")) {
            std::string list;
            for (auto& s : scenes) list += (list.empty() ? "\"" : ", \"") + s + "\"";
            files["build.json"] = "{\"scenes\": [" + list + "]}";
        }
        for (auto& [rel, text] : files) folder.write(rel, text);
        engine::Assets::SetRoots({folder.path()});
        engine::EngineSettings s;
        s.headless = !windowed;
        s.dataDir = folder / "data";
        engine_ = std::make_unique<engine::Engine>(s);
    }
    bool start() { return engine_->Start(0); }
    engine::Engine& engine() { return *engine_; }
    // Stepping: frames(n), seconds(s), until(condition, most seconds).
    void frame() { engine_->RunFrame(); }
    static bool running() { return true; }
    double frameSeconds() const { return engine_->settings().frameTime; }
    std::vector<std::string>& errors = log.errors;

private:
    std::unique_ptr<engine::Engine> engine_;
};
