#include "platform/app/Engine.h"
#include "platform/base/Context.h"
#include "platform/app/Application.h"
#include "platform/app/EngineServices.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/base/Random.h"
#include "platform/base/StartupTrace.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include <nlohmann/json.hpp>
#include <fstream>

namespace engine {
namespace {
// The engine whose context is bound.
struct CurrentEngine {
    Engine* engine = nullptr;
};
CurrentEngine& bound() { return Context::current().slot<CurrentEngine>(); }
}

Engine& Engine::current() { return *bound().engine; }

// A browser page is left through the browser (a step back out of it); a quit inside it
// would only freeze the picture.
void Application::Quit() {
    if (Platform::kBrowser) Platform::LeavePage();
    else if (bound().engine) bound().engine->RequestQuit();
}
bool Application::isHeadless() { return bound().engine && bound().engine->settings().headless; }

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)), services_(std::make_unique<EngineServices>(*this)) {
    bound().engine = this;
    SceneManager::SetCurrent(&scenes_);
    scenes_.SetWaitForPictures(!settings_.headless);
    Scheduler::SetCurrent(&scheduler_);
    Time::Reset();
    Input::Reset();
    Input::SetMouseStandsForTouch(settings_.mouseStandsForTouch);
    Random::Seed(settings_.seed);
    parts_.input = [this] {
        if (pollEvents_) services_->pollPlatformEvents();
        replay_.feed(Time::time(), worldToScreen);
        Input::BeginFrame();
    };
    parts_.physicsStep = [this](float step) { services_->physicsStep(step); };
    parts_.animate = [this](float delta, float unscaled) { services_->advanceAnimation(delta, unscaled); };
    parts_.draw = [this] {
        if (drawFrame_) services_->draw();
        services_->advanceAudio(Time::unscaledDeltaTime());
    };
}

Engine::~Engine() {
    Context::Bind scope(context_);
    Shutdown();
    Files::ReleasePersistentDataPath();
    services_->close();
    scheduler_.clear();
    if (bound().engine == this) bound().engine = nullptr;
    SceneManager::SetCurrent(nullptr);
    Scheduler::SetCurrent(nullptr);
}

bool Engine::Start(int firstScene) {
    Context::Bind scope(context_);
    Files::SetApplicationName(settings_.organisation, settings_.application);
    if (!settings_.dataDir.empty()) Files::SetPersistentDataPath(settings_.dataDir);
    // Two copies on one folder would each overwrite what the other won.
    if (!Files::LockPersistentDataPath()) Log::Error(Files::PersistentDataRefusal() + "; this one runs without saving");
    if (!settings_.replay.empty() && !replay_.load(settings_.replay)) return false;
    StartupTrace::Step("data folder locked");
    if (onDataFolderReady) onDataFolderReady(*this);
    if (!services_->open()) return false;
    if (!scenes_.LoadBuildList()) return false;
    StartupTrace::Step("build list read");
    // A window shows its first frame before the check of every scene and template (a
    // tenth of the start); broken data still ends the run with code 3, right after it.
    if (settings_.validateData) {
        if (settings_.headless && !dataIsSound()) return false;
        checkAfterFirstFrame_ = !settings_.headless;
    }
    if (!scenes_.LoadNow(firstScene)) return false;
    StartupTrace::Step("first scene loaded");
    started_ = true;
    return true;
}

bool Engine::dataIsSound() {
    int errors = scenes_.ValidateData();
    StartupTrace::Step("scene data checked");
    if (errors == 0) return true;
    Log::Error(std::to_string(errors) + " error(s) in the scene data; not starting");
    return false;
}

void Engine::RunFrame() {
    Context::Bind scope(context_);
    // The shown frame's real length: a fixed step when headless, the wall clock in a window.
    // A speed-up runs several game frames of that length in it (Time::speedUp). Each game
    // frame is FrameSteps::run, the frame's steps in their order, with the engine's parts;
    // window events are read in the first of them, the picture drawn in the last.
    float realDelta = settings_.headless ? settings_.frameTime : services_->realFrameSeconds();
    const int gameFrames = Time::speedUp();
    for (int g = 0; g < gameFrames && !quit_; ++g) {
        pollEvents_ = g == 0;
        drawFrame_ = g == gameFrames - 1;
        frame_.run(realDelta / float(gameFrames), realDelta, parts_);
        if (onFrameEnd) onFrameEnd(*this);

        if (settings_.frames >= 0 && Time::frameCount() >= settings_.frames) quit_ = true;
        if (settings_.seconds >= 0 && Time::time() + 1e-9 >= settings_.seconds) quit_ = true;
    }
    StartupTrace::Step("first frame run");
    if (!settings_.headless) {
        services_->waitForNextFrame();
        StartupTrace::Step("first frame shown");
        services_->frameShown();
    }
    // An asset file read since (a material, a sound, a picture) that could not be read
    // ends the run as broken scene data does: the game would play on with a hole in it.
    if (Assets::Faults() > 0 && exitCode_ == 0) {
        Log::Error(std::to_string(Assets::Faults()) + " game data file(s) could not be read; stopping");
        exitCode_ = 3;
        quit_ = true;
    }
    // After the first frame is on the screen (shown by the wait above).
    if (checkAfterFirstFrame_) {
        checkAfterFirstFrame_ = false;
        if (!dataIsSound()) {
            exitCode_ = 3;
            quit_ = true;
        }
    }
    StartupTrace::End();  // the start ends with the first frame and the check after it
}

int Engine::Run() {
    if (!started_) return 1;
    // A headless game draws nothing and waits for no page, so it runs to its end at once, in
    // the browser too (a shared level searched before it is played), where the page's frame
    // clock would take the loop and never give it back to its caller.
    if (settings_.headless) {
        while (!quit_) RunFrame();
        Shutdown();
        return exitCode_;
    }
    Platform::RunFrames(
        [this] {
            if (!quit_) RunFrame();
            return !quit_;
        },
        [this] { Shutdown(); });
    return exitCode_;
}

void Engine::Shutdown() {
    Context::Bind scope(context_);
    if (shutDown_ || !started_) return;
    shutDown_ = true;
    // An output asked for and not written is a failed run, whatever the game did.
    bool written = true;
    if (!settings_.screenshot.empty()) written &= services_->screenshot(settings_.screenshot);
    scenes_.NotifyQuit();
    if (!settings_.dumpScene.empty()) written &= WriteSceneDump(settings_.dumpScene);
    if (!settings_.audioOut.empty()) written &= services_->writeAudio(settings_.audioOut);
    if (!written && exitCode_ == 0) exitCode_ = 1;
    scenes_.DestroyAll();
}

bool Engine::WriteSceneDump(const std::string& path) const {
    Context::Bind scope(const_cast<Context&>(context_));
    nlohmann::json arr = nlohmann::json::array();
    for (auto& o : scenes_.objects()) {
        if (!o->alive()) continue;
        Vec3 p = o->transform().position();
        Transform* parent = o->transform().parent();
        arr.push_back({{"name", o->name()},
                       {"tag", o->tag()},
                       {"layer", o->layer()},
                       {"active", o->activeSelf()},
                       {"position", {p.x, p.y, p.z}},
                       {"parent", parent ? nlohmann::json(parent->object().name()) : nlohmann::json(nullptr)}});
    }
    std::ofstream out(path);
    if (out) out << arr.dump(1) << "\n";
    if (out.flush()) return true;
    Log::Error("Cannot write the scene dump " + path);
    return false;
}

}  // namespace engine
