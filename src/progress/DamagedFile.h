#pragma once
// Where a damaged file of the data folder goes: beside itself, under its own name with
// ".damaged" after it (and a number when that name is in use), so that nothing the player
// saved is ever destroyed by the game reading it wrong.
#include <optional>
#include <string>

class DamagedFile {
public:
    DamagedFile() = delete;
    // Where the file went, or nullopt when it could not be moved (it is then left as it is).
    static std::optional<std::string> MoveAside(const std::string& path);
};
