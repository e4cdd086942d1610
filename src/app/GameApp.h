#pragma once
// Starts the engine with the game's behaviours and the command line's shortcuts.
#include "app/CommandLine.h"
#include "platform/app/Engine.h"
#include <memory>

class GameApp {
public:
    explicit GameApp(const CommandLine& cl);
    bool Start();
    int Run();
    engine::Engine& engine() { return *engine_; }

private:
    CommandLine cl_;
    std::unique_ptr<engine::Engine> engine_;
};
