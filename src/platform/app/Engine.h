#pragma once
// The engine: its services and the frame loop. Each instance owns its simulation's context
// (platform/base/Context.h), bound on the thread that makes it and for each of its calls, so
// instances run side by side on threads of their own; only one of them may draw.
#include "platform/app/EngineSettings.h"
#include "platform/base/Context.h"
#include "platform/input/ReplayScript.h"
#include "platform/scene/FrameSteps.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include <functional>
#include <memory>

namespace engine {

class EngineServices;

class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // The engine of the context bound on this thread.
    static Engine& current();
    Context& context() { return context_; }

    // Opens the services, reads the build list, checks the data and loads scene 0.
    // Returns false (after logging why) when the game cannot start.
    bool Start(int firstScene = 0);
    // One frame, in the documented order.
    void RunFrame();
    // Frames until quit (or the frame/seconds limit), then Shutdown. The exit code: 3 when
    // a window's check of the scene data, after its first frame, found faults.
    int Run();
    // Quit notification, the files asked for at quit, and the end of every object.
    void Shutdown();
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    const EngineSettings& settings() const { return settings_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    ReplayScript& replay() { return replay_; }
    EngineServices& services() { return *services_; }
    // Called at the end of every frame, after a requested scene load (the app's shortcuts).
    std::function<void(Engine&)> onFrameEnd;
    // Called once the data folder is set and locked, before the first scene loads: what
    // the app keeps there (the player's language) is read before any word is shown.
    std::function<void(Engine&)> onDataFolderReady;
    // World to screen pixels through the main camera, for replayed touches given in world
    // units; set by the drawing part.
    std::function<Vec2(Vec3)> worldToScreen;

    bool WriteSceneDump(const std::string& path) const;

private:
    bool dataIsSound();  // the check of every scene and template; logs the count of faults
    // First: every part below is made, runs and goes with this context bound. It starts
    // with the inherited settings (asset folders, log sink) of the context bound where the
    // engine is made.
    Context context_{Context::current()};
    Context::Bind bound_{context_};
    EngineSettings settings_;
    SceneManager scenes_;
    Scheduler scheduler_;
    ReplayScript replay_;
    std::unique_ptr<EngineServices> services_;
    bool quit_ = false;
    bool started_ = false;
    bool shutDown_ = false;
    bool checkAfterFirstFrame_ = false;
    int exitCode_ = 0;
    FrameSteps frame_{scenes_, scheduler_};
    FrameParts parts_;
    bool pollEvents_ = true, drawFrame_ = true;  // this game frame reads window events, draws
};

}  // namespace engine
