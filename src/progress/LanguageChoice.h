#pragma once
// The language the player picked in the game, kept in a small text file of its own beside
// the progress file (which never changes by a byte):
//
//     language 1
//     de
//
// Written whole through a temporary file. A file that cannot be read as a choice is moved
// aside (one error line says where) and the system's language is used.
#include <optional>
#include <string>

class LanguageChoice {
public:
    static constexpr int kVersion = 1;

    // "<persistent data folder>/Language.txt".
    static std::string Path();
    // The kept choice; none without a file or with a damaged one.
    static std::optional<std::string> Load();
    // Keeps `language`; false after an error line.
    static bool Save(const std::string& language);

    static std::string Text(const std::string& language);
    // The language of `text`; nullopt and why in `fault` when it is not a choice file.
    static std::optional<std::string> Parse(const std::string& text, std::string& fault);
};
