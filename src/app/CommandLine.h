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
    bool version = false;             // --version: the name and version, then exit
    bool traceStartup = false;        // --trace-startup: the steps of the start to standard error
    std::string checkLevels;          // --check-levels DIR: check the world files and exit
    bool report = false;              // --report: with --check-levels, search each level too
    int solve = 0;                    // --solve W: play world W's solutions
    bool fromMenu = false;            // --from-menu: --solve waits for level 1 chosen in the menu
    bool keys = false;                // --keys: --solve plays by keys alone
    bool oneSwitch = false;           // --switch: --solve plays by one switch alone, scanning
    bool par = false;                 // --par W L: search the fewest blocks
    int parWorld = 0, parLevel = 0;   // W 0: every world, L 0: every level
    int jobs = 0;                     // --jobs N: levels searched at once (0: one a core)
    int levelCodeWorld = 0, levelCodeLevel = 0;  // --level-code W L: print that level's code
    std::string playCode;             // --play-code CODE: play the level of a code
    std::string solutions;            // --solutions DIR: the solution files ("" = bundled)
    std::string worldsDir;            // --worlds DIR: the world files ("" = bundled)
    std::string language;             // --lang LL: the language spoken ("" = the kept choice, else the system's)
    std::string systemLanguages;      // --system-lang LIST: the system's languages ("" = from the environment)
    std::string assetsDir;            // --assets DIR: the game's data folder ("" = found; see AssetFolders)

    // nullopt with `error` set for an unknown option or a bad value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // The options, for the program as it was started (`penguin`, or `penguin-path` installed).
    static std::string Usage(const std::string& program);
};
