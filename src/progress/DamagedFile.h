#pragma once
// Where a damaged file of the data folder goes: beside itself, under its own name with
// ".damaged" after it (and a number when that name is in use), so that nothing the player
// saved is ever destroyed by the game reading it wrong.
#include "platform/base/Files.h"
#include "platform/base/Log.h"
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

    // What a small file's error lines call it and what becomes of its contents.
    struct Words {
        std::string file;       // "The level records file"
        std::string leftAlone;  // after "it is left as it is and ": "the records start empty"
        std::string movedAside; // after "kept as <name>, ": "the records start empty"
    };
    // The contents of a small file beside the progress file, read through `parse`
    // (std::optional<T>(const std::string& text, std::string& fault)); nullopt when there is
    // none, or when it is damaged: then it is moved aside (one error line), or, when it cannot
    // be, left as it is with `keepOffDisk` set, so that nothing is saved over it.
    template <class T, class Parse>
    static std::optional<T> Load(const std::string& path, Parse parse, const Words& words, bool& keepOffDisk) {
        keepOffDisk = false;
        if (!engine::Files::Exists(path)) return std::nullopt;
        const std::optional<std::string> text = engine::Files::ReadText(path);
        std::string fault = "it cannot be opened for reading";
        if (text)
            if (std::optional<T> read = parse(*text, fault)) return read;
        // Never in a data folder another copy of the game holds: its file is left as it is.
        const std::optional<std::string> kept = MoveAsideIfWritable(path);
        if (!kept) {
            engine::Log::Error(words.file + " " + path + " is damaged (" + fault + ") and cannot be moved aside; it is left as it is and " +
                               words.leftAlone);
            keepOffDisk = true;
        } else {
            engine::Log::Error(words.file + " " + path + " is damaged (" + fault + "); kept as " + *kept + ", " + words.movedAside);
        }
        return std::nullopt;
    }
};
