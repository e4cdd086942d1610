#pragma once
// The fewest blocks of the player's wins, per level: what the stars of a level are drawn
// from. Kept in a small text file of its own beside the progress file, so that the progress
// file never changes by a byte:
//
//     level-records 1
//     2 5 3        (world 2, level 5: won with 3 blocks at the fewest)
//
// Read whole, written whole through a temporary file. A file that cannot be read as records
// is moved aside (one error line says where) and the records start empty.
#include <array>
#include <optional>
#include <string>

class LevelRecords {
public:
    static constexpr int kVersion = 1;

    // "<persistent data folder>/LevelRecords.txt".
    static std::string Path();
    // What the file holds; none when there is no file.
    static LevelRecords Load();
    // Deletes the file (the progress was deleted); true when no file is left.
    static bool Delete();

    // Stars of a win with `blocks`: 3 at the par or under it, 2 one over, else 1. A level
    // without a known par has nothing to fall short of: 3.
    static int Stars(int blocks, std::optional<int> par);

    std::optional<int> Fewest(int world, int level) const;
    // A win with `blocks`; true when it is fewer than every win before (the first win is
    // not: there was nothing to beat). The fewest is kept either way.
    bool RecordWin(int world, int level, int blocks);
    // Writes the file; false after an error line (or when a damaged file could not be moved
    // aside: writing would destroy it).
    bool Save() const;

    std::string Text() const;
    // The records in `text`; nullopt and why in `fault` when it is not a records file.
    static std::optional<LevelRecords> Parse(const std::string& text, std::string& fault);

private:
    static int Entry(int world, int level);
    std::array<int, 45> fewest_{};  // 0: never won; else the fewest blocks + 1
    bool keepOffDisk_ = false;
};
