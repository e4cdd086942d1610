#pragma once
// A level of the player's own played or searched as a shipped one: a temporary folder of
// world files (and solution files) like the bundled ones, with the level as level 1 of the
// world of its look, and a data folder of its own, so a win there is never counted as a win
// of the shipped level in the player's progress. Removed with the object.
#include "level/LevelDraft.h"
#include "level/LevelSolution.h"
#include <optional>
#include <string>

class PlayFolder {
public:
    // `worldsDir`: the world files to start from ("" = bundled). Check ok() after.
    PlayFolder(const LevelDraft& level, const std::string& worldsDir, const std::optional<LevelSolution>& solution = std::nullopt);
    ~PlayFolder();
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::string worlds() const { return root_ + "/worlds"; }
    std::string solutions() const { return root_ + "/solutions"; }
    std::string data() const { return root_ + "/data"; }

private:
    std::string root_, error_;
};
