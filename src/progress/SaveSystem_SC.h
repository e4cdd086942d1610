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
    // so a crash or a failing write leaves the previous file as it was. False, after an
    // error line, when the file could not be written. A folder that another copy of the game
    // held is asked for again first; once it is this run's, what the other copy won (the
    // file on disk) is kept beside this run's wins, in the file and in itemPlayer's lists.
    // Nothing is written for the rest of a run that found a damaged file it could not move aside.
    static bool SaveItem(ItemPlayer_SC* itemPlayer, const std::vector<bool>& itemNormalWord,
                         const std::vector<bool>& itemHightWord);

    // The stored record. No file: the error line "SaveFileNoteFound in<path>" and nullopt.
    // A file that cannot be read as a record is moved aside unchanged (one error line says
    // where), and `inPlace` (the progress the game holds), else a new record, is written in
    // its place and returned.
    static std::optional<SaveItemn_SC> LoadSave(const std::optional<SaveItemn_SC>& inPlace = std::nullopt);

    // False when this run writes nothing (the data folder is another copy's, or a damaged
    // file could not be moved aside); Refusal says why, for the player.
    static bool Saving();
    static std::string Refusal();
    // Why, in kinds a player is told of.
    enum class NotSaving { No, OtherCopy, FolderUnusable, DamagedFile };
    static NotSaving WhyNotSaving();

    // What a first start records: the first level of every world open, nothing hard.
    static SaveItemn_SC NewRecord();
    static bool IsFirstLevelEntry(int entry) { return entry >= 0 && SaveItemn_SC::NewEntry(static_cast<std::size_t>(entry), true); }

private:
    // The folder held by another copy at the start: asked for again; true once it is ours.
    static bool TakeFolderBack();
    static SaveItemn_SC ReplaceDamaged(const std::string& path, const std::string& reason, const SaveItemn_SC& fresh);
};
