#include "progress/SaveSystem_SC.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/DamagedFile.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

using engine::Files;
using engine::Log;

std::string SaveSystem_SC::SavePath() { return Files::PersistentDataPath() + "/SaveItem.Save"; }

bool SaveSystem_SC::SaveItem(ItemPlayer_SC*, const std::vector<bool>& itemNormalWord,
                             const std::vector<bool>& itemHightWord) {
    // Another copy of the game holds the folder: its file is not ours to write.
    if (!Files::PersistentDataWritable()) return false;
    const std::string path = SavePath();
    if (Files::WriteAtomic(path, WriteSaveRecord(SaveItemn_SC::From(itemNormalWord, itemHightWord)))) return true;
    Log::Error("SaveItem: cannot write the progress file " + path + "; the previous file is kept");
    return false;
}

SaveItemn_SC SaveSystem_SC::NewRecord() {
    std::vector<bool> normal, hard;
    for (int i = 0; i < static_cast<int>(SaveItemn_SC::kEntryCount); ++i) {
        normal.push_back(IsFirstLevelEntry(i));
        hard.push_back(false);
    }
    return SaveItemn_SC::From(normal, hard);
}

std::optional<SaveItemn_SC> SaveSystem_SC::LoadSave(const std::optional<SaveItemn_SC>& inPlace) {
    const std::string path = SavePath();
    if (!Files::Exists(path)) {
        Log::Error("SaveFileNoteFound in" + path);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(path);
    const SaveItemn_SC fresh = inPlace ? *inPlace : NewRecord();
    if (!bytes) return ReplaceDamaged(path, "it cannot be opened for reading", fresh);
    std::string fault;
    std::optional<SaveItemn_SC> record = ReadSaveRecord(*bytes, &fault);
    if (!record) return ReplaceDamaged(path, fault, fresh);
    return record;
}

// Callers use the record without testing it, and the selection screen reads the file on its
// own, so a sound record goes both to the caller and onto the disk.
SaveItemn_SC SaveSystem_SC::ReplaceDamaged(const std::string& path, const std::string& reason, const SaveItemn_SC& fresh) {
    const std::optional<std::string> kept = Files::PersistentDataWritable() ? DamagedFile::MoveAside(path) : std::nullopt;
    if (!kept) {
        // Writing now would destroy the only copy; play on with the new record in memory.
        Log::Error("The progress file " + path + " is damaged (" + reason +
                   ") and cannot be moved aside; it is left as it is and a new record is used");
        return fresh;
    }
    Log::Error("The progress file " + path + " is damaged (" + reason + "); kept as " + *kept +
               ", " + (fresh == NewRecord() ? "a new record" : "the progress this run holds") + " replaces it");
    SaveItem(nullptr, fresh.boolItemDifficultyNormalSave, fresh.boolItemDifficultyHightSave);
    return fresh;
}
