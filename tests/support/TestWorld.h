#pragma once
// Runs the real game headless for a test: a temporary data folder, optional world files,
// frames or game seconds stepped on demand, the console lines collected.
#include "app/GameApp.h"
#include "platform/base/Log.h"
#include "support/TestContext.h"
#include "platform/scene/SceneManager.h"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TestWorld : public TestContext, public Stepping<TestWorld> {
public:
    struct Options {
        std::map<int, std::string> worlds{};   // world number -> file text (others: bundled files)
        std::optional<int> world{}, level{};   // start in the game scene at this level
        std::vector<std::string> extraArgs{};  // further command-line options
        std::string dataDir{};                 // "" = a new temporary folder
        bool keepConsole = false;              // also print the lines
        std::string assetRoot{};               // searched before the game's own assets (fixture scenes)
    };
    TestWorld() : TestWorld(Options{}) {}
    explicit TestWorld(Options opts);
    ~TestWorld();

    bool started() const { return started_; }
    engine::Engine& engine() { return app_->engine(); }
    engine::SceneManager& scenes() { return engine().scenes(); }
    const std::string& dataDir() const { return dataDir_; }

    // Stepping: frames(n), seconds(s), until(condition, most seconds).
    void frame() { engine().RunFrame(); }
    // A game that asked to stop (its quit button, a data file it cannot read) runs no more
    // frames: steps end there rather than wait on a clock that no longer moves.
    bool running() const { return started_ && !app_->engine().quitRequested(); }
    double frameSeconds() { return engine().settings().frameTime; }

    const std::vector<LogLine>& lines() const { return log.lines(); }
    int count(const std::string& text, std::optional<engine::LogLevel> level = std::nullopt) const {
        return log.count(text, level);
    }
    bool logged(const std::string& text) const { return count(text) > 0; }
    std::vector<std::string> errors() const { return log.errors; }
    void clearLog() { log.clear(); }

    engine::Object* find(const std::string& name) const;
    std::vector<engine::Object*> findAll(const std::string& name) const;
    template <class T> T* get() const {
        auto v = engine::SceneManager::current().FindObjectsOfType<T>();
        return v.empty() ? nullptr : v.front();
    }

    // Writes world files into a temporary folder and returns it.
    static std::string WriteWorlds(const std::map<int, std::string>& worlds);
    static std::string TempDir(const std::string& tag);
    // Writes files below a new temporary folder: {"scenes/Game.json", "..."}.
    static std::string WriteFiles(const std::map<std::string, std::string>& files);

private:
    // The test's settings (asset folders, log sink) are on its own context, which the
    // game's engine inherits: nothing is left behind to reset when the world goes.
    std::unique_ptr<GameApp> app_;
    std::string dataDir_;
    bool started_ = false;
};
