#pragma once
// The player's own levels, kept in MyLevels.txt beside the progress file, in the game's
// level text: the levels one after another, cut at '/' as a world file is (from the second
// on, rows start on the line after the '/'), each with its look after its '#'. Written
// whole through a temporary file at every edit, so a kill at any moment leaves the last
// edit or the one before; the progress file is never touched. A file that cannot be read
// is moved aside (one error line) and the list starts empty; in a data folder another copy
// of the game holds, nothing is moved or written.
#include "level/LevelDraft.h"
#include <optional>
#include <string>
#include <vector>

class MyLevels {
public:
    // "<persistent data folder>/MyLevels.txt".
    static std::string Path();
    static MyLevels Load(const std::string& path = Path());
    // Writes the file; false after an error line, or when the data folder is not this game's.
    bool Save(const std::string& path = Path()) const;

    std::vector<LevelDraft> levels;

    std::string Text() const;
    // The levels of `text`; nullopt and why in `fault` when a level cannot be read.
    static std::optional<MyLevels> Parse(const std::string& text, std::string& fault);

private:
    bool keepOffDisk_ = false;
};
