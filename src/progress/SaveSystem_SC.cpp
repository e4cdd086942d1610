#include "progress/SaveSystem_SC.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

using engine::Files;
using engine::Log;

std::string SaveSystem_SC::SavePath() { return Files::PersistentDataPath() + "/SaveItem.Save"; }

std::string SaveSystem_SC::FreeDamagedPath() {
    const std::string base = SavePath() + ".damaged";
    std::string candidate = base;
    // Each damaged file stays until someone looks at it; a new one never replaces an older one.
    for (int n = 2; Files::Exists(candidate); ++n) candidate = base + "." + std::to_string(n);
    return candidate;
}

bool SaveSystem_SC::SaveItem(ItemPlayer_SC*, const std::vector<bool>& itemNormalWord,
                             const std::vector<bool>& itemHightWord) {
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
    const std::string kept = FreeDamagedPath();
    if (!Files::Rename(path, kept)) {
        // Writing now would destroy the only copy; play on with the new record in memory.
        Log::Error("The progress file " + path + " is damaged (" + reason +
                   ") and cannot be moved aside; it is left as it is and a new record is used");
        return fresh;
    }
    Log::Error("The progress file " + path + " is damaged (" + reason + "); kept as " + kept +
               ", " + (fresh == NewRecord() ? "a new record" : "the progress this run holds") + " replaces it");
    SaveItem(nullptr, fresh.boolItemDifficultyNormalSave, fresh.boolItemDifficultyHightSave);
    return fresh;
}
