#pragma once
// "Add a code": a shared level joins the player's levels only when its code reads, passes
// its check, and its level is won by this game's own search (the par is the receiving
// game's). Anything else is refused with one line for the player, and nothing is stored.
#include "app/CommandLine.h"
#include "progress/MyLevels.h"
#include <optional>
#include <string>

class CodeIntake {
public:
    // nullopt when the level was added to `mine` and saved to `path`; else the line that
    // says why not.
    static std::optional<std::string> Add(const std::string& code, MyLevels& mine, const std::string& path, const CommandLine& base);
    // The last step of Add, for a level searched elsewhere (the code card searches on a
    // thread): the list is read again from `path` (nothing another screen saved is lost),
    // the level added and written; nullopt when saved, else the line that says why not.
    static std::optional<std::string> Keep(const LevelDraft& level, const std::string& path);
};
