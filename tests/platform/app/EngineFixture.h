/*
 * Writes path-to-text pairs into a temporary folder, points the asset roots and the log at it, and
 * builds an engine that a test starts and steps by hand. start() begins with the first scene of
 * build.json, frames(n) runs n frames, and Recorder components named in the scene data report what
 * the engine calls on them through Calls(). The call log, the logFrames switch, the asset roots
 * and the log sink are shared by the whole process, so the constructor resets them and two
 * fixtures must not live at once.
 */
#pragma once
// A headless engine over scene files written by the test, with a lifecycle recorder
// behaviour whose callbacks append "<object>.<callback>" lines to one shared log.
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "support/TempFolder.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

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
    void Update() override { if (logFrames) note("Update"); }
    void FixedUpdate() override { if (logFrames) note("FixedUpdate"); }
    void OnApplicationQuit() override { note("OnApplicationQuit"); }
    void OnDestroy() override { note("OnDestroy"); }
    // A coroutine: the begin note is written inside StartSequence, the end note only if the
    // sequence is still alive when its wait is over. Both parameters are taken by value, so they
    // outlast the suspension.
    engine::Sequence Waits(bool real, float s) {
        note(real ? "real.begin" : "scaled.begin");
        if (real) co_await engine::WaitReal(s);
        else co_await engine::Wait(s);
        note(real ? "real.end" : "scaled.end");
    }

public:
    // Frame callbacks stay silent unless a test asks for them, which keeps the expected lists
    // short.
    static inline bool logFrames = false;
};

class EngineFixture {
public:
    // files: relative path -> text; build.json is made from `scenes` when not given.
    // windowed: a real window (the tests' offscreen video driver) instead of headless.
    explicit EngineFixture(std::map<std::string, std::string> files, std::vector<std::string> scenes = {},
                           bool windowed = false) {
        // The map is sorted by path, so scenes/A.json gets index 0 and scenes/B.json index 1.
        if (scenes.empty())
            for (auto& [rel, text] : files)
                if (rel.rfind("scenes/", 0) == 0) scenes.push_back(rel);
        if (!files.count("build.json")) {
            std::string list;
            for (auto& s : scenes) list += (list.empty() ? "\"" : ", \"") + s + "\"";
            files["build.json"] = "{\"scenes\": [" + list + "]}";
        }
        for (auto& [rel, text] : files) folder_.write(rel, text);
        // Fixtures reuse names such as scenes/A.json with other text, so nothing read for an
        // earlier one may remain.
        engine::Assets::Clear();
        engine::SceneManager::ForgetFiles();
        engine::Assets::SetRoots({folder_.path()});
        // The sink captures this, so the destructor has to take it out before errors goes away.
        engine::Log::SetSink([this](engine::LogLevel l, const std::string& t) {
            if (l == engine::LogLevel::Error) errors.push_back(t);
        });
        engine::Log::SetConsoleQuiet(getenv("FIXTURE_LOG") == nullptr);
        Calls().clear();
        Recorder::logFrames = false;
        engine::EngineSettings s;
        s.headless = !windowed;
        s.dataDir = folder_ / "data";
        engine_ = std::make_unique<engine::Engine>(s);
    }
    ~EngineFixture() {
        // The engine goes first, while its folder and the error sink still exist; then the roots
        // return to the game's real assets for tests that follow.
        engine_.reset();
        engine::Log::SetSink(nullptr);
        engine::Log::SetConsoleQuiet(false);
        engine::Assets::SetRoots({PENGUIN_GEN_DIR, PENGUIN_ASSETS_DIR});
    }
    bool start() { return engine_->Start(0); }
    engine::Engine& engine() { return *engine_; }
    void frames(int n) { for (int i = 0; i < n; ++i) engine_->RunFrame(); }
    std::vector<std::string> errors;

private:
    TempFolder folder_{"engine-fixture"};
    std::unique_ptr<engine::Engine> engine_;
};
