#pragma once
// Where a damaged file of the data folder goes: beside itself, under its own name with
// ".damaged" after it (and a number when that name is in use), so that nothing the player
// saved is ever destroyed by the game reading it wrong.
#include <istream>
#include <optional>
#include <string>

class DamagedFile {
public:
    DamagedFile() = delete;
    // Where the file went, or nullopt when it could not be moved (it is then left as it is).
    static std::optional<std::string> MoveAside(const std::string& path);
    // The same, but never in a data folder another copy of the game holds (nothing of its
    // files is touched): then nullopt, as for a file that cannot be moved.
    static std::optional<std::string> MoveAsideIfWritable(const std::string& path);
    // The first line of a small versioned file beside the progress file, "<header> <version>"
    // (the player's levels' records, the language): false, with `fault` saying why, when it
    // is missing, another header or another version.
    static bool ReadHeaderLine(std::istream& in, const std::string& header, int version, std::string& fault);
};
