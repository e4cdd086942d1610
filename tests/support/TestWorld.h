#pragma once
// Runs the real game headless for a test: a temporary data folder, optional world files,
// frames or game seconds stepped on demand, the console lines collected.
#include "app/GameApp.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class TestWorld {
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

    void stepFrames(int n);
    void stepSeconds(double s);
    // Steps until pred holds or maxSeconds of game time have passed; returns pred().
    bool stepUntil(const std::function<bool()>& pred, double maxSeconds);

    const std::vector<LogLine>& lines() const { return *lines_; }
    int count(const std::string& text, std::optional<engine::LogLevel> level = std::nullopt) const;
    bool logged(const std::string& text) const { return count(text) > 0; }
    std::vector<std::string> errors() const;
    void clearLog() { lines_->clear(); }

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
    std::unique_ptr<GameApp> app_;
    std::shared_ptr<std::vector<LogLine>> lines_;
    std::string dataDir_;
    std::vector<std::string> tempDirs_;  // removed with the world
    bool started_ = false;
};
