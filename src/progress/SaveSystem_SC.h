#pragma once
// Writes and reads the progress file "<persistent data folder>/SaveItem.Save". Holds no state.
#include <optional>
#include <string>
#include <vector>

#include "progress/SaveItemn_SC.h"

class ItemPlayer_SC;

class SaveSystem_SC {
public:
    SaveSystem_SC() = delete;

    // The progress file: the persistent data folder followed by "/SaveItem.Save".
    static std::string SavePath();

    // Writes entries 0..44 of both lists (missing ones as false) through a temporary file,
    // so a crash or a failing write leaves the previous file as it was. itemPlayer is not
    // used. False, after an error line, when the file could not be written.
    static bool SaveItem(ItemPlayer_SC* itemPlayer, const std::vector<bool>& itemNormalWord,
                         const std::vector<bool>& itemHightWord);

    // The stored record. No file: the error line "SaveFileNoteFound in<path>" and nullopt.
    // A file that cannot be read as a record is moved aside unchanged (one error line says
    // where), and `inPlace` (the progress the game holds), else a new record, is written in
    // its place and returned.
    static std::optional<SaveItemn_SC> LoadSave(const std::optional<SaveItemn_SC>& inPlace = std::nullopt);

    // What a first start records: the first level of every world open, nothing hard.
    static SaveItemn_SC NewRecord();
    static bool IsFirstLevelEntry(int entry) { return entry >= 0 && SaveItemn_SC::NewEntry(static_cast<std::size_t>(entry), true); }

private:
    static SaveItemn_SC ReplaceDamaged(const std::string& path, const std::string& reason, const SaveItemn_SC& fresh);
};
