#pragma once
// Starts the engine with the game's behaviours and the command line's shortcuts.
#include "app/CommandLine.h"
#include "platform/app/Engine.h"
#include <memory>
#include <string>

class GameApp {
public:
    explicit GameApp(const CommandLine& cl);
    bool Start();
    int Run();
    engine::Engine& engine() { return *engine_; }
    // The player's own data folder for these options: --data-dir's, else the system's
    // folder for this game (the one a plain start uses).
    static std::string PlayerDataFolder(const CommandLine& cl);

private:
    CommandLine cl_;
    std::unique_ptr<engine::Engine> engine_;
};
