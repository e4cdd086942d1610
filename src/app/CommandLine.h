#pragma once
// The options of the penguin executable.
#include "platform/app/EngineSettings.h"
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    engine::EngineSettings engine;
    std::optional<int> world, level;  // the shortcut into a level
    bool help = false;
    std::string checkLevels;          // --check-levels DIR: check the world files and exit

    // nullopt with `error` set for an unknown option or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
