#include "progress/SaveSystem_SC.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/DamagedFile.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

using engine::Files;
using engine::Log;

namespace {
// Set for the rest of the run once a damaged file had to stay where it is: a save would
// overwrite the only copy. Kept with its progress file, so another data folder starts afresh.
std::string g_stoppedFile, g_stopped;
bool Stopped() { return !g_stopped.empty() && g_stoppedFile == SaveSystem_SC::SavePath(); }
}

std::string SaveSystem_SC::SavePath() { return Files::PersistentDataPath() + "/SaveItem.Save"; }

bool SaveSystem_SC::SaveItem(ItemPlayer_SC* itemPlayer, const std::vector<bool>& itemNormalWord,
                             const std::vector<bool>& itemHightWord) {
    if (Stopped()) return false;
    SaveItemn_SC record = SaveItemn_SC::From(itemNormalWord, itemHightWord);
    if (!Files::PersistentDataWritable()) {
        // Another copy of the game holds the folder: its file is not ours to write.
        if (!TakeFolderBack()) return false;
        // It has quit since; its file holds what it won, which this run's save must not undo.
        const std::optional<SaveItemn_SC> stored = LoadSave(record);
        if (Stopped()) return false;
        if (stored) record = record.With(*stored);
        // The holder plays on with both, so its next save keeps them too.
        if (itemPlayer) {
            itemPlayer->boolItemDifficultyNormal = record.boolItemDifficultyNormalSave;
            itemPlayer->boolItemDifficultyHight = record.boolItemDifficultyHightSave;
        }
    }
    const std::string path = SavePath();
    if (Files::WriteAtomic(path, WriteSaveRecord(record))) return true;
    Log::Error("SaveItem: cannot write the progress file " + path + "; the previous file is kept");
    return false;
}

bool SaveSystem_SC::TakeFolderBack() {
    if (!Files::LockPersistentDataPath()) return false;
    Log::Info("SaveItem: the data folder " + Files::PersistentDataPath() + " is free again; this run saves from now on");
    return true;
}

bool SaveSystem_SC::Saving() { return !Stopped() && Files::PersistentDataWritable(); }

SaveSystem_SC::NotSaving SaveSystem_SC::WhyNotSaving() {
    if (Stopped()) return NotSaving::DamagedFile;
    if (Files::PersistentDataWritable()) return NotSaving::No;
    return Files::PersistentDataHeldElsewhere() ? NotSaving::OtherCopy : NotSaving::FolderUnusable;
}

std::string SaveSystem_SC::Refusal() { return Stopped() ? g_stopped : Files::PersistentDataRefusal(); }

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
    if (!Files::PersistentDataWritable()) {
        // The folder is another copy's: that copy deals with its file; this one plays on with
        // the new record in memory and looks again when the folder is free.
        Log::Error("The progress file " + path + " is damaged (" + reason + "); " + Files::PersistentDataRefusal() +
                   ", so it is left as it is and a new record is used");
        return fresh;
    }
    const std::optional<std::string> kept = DamagedFile::MoveAside(path);
    if (!kept) {
        // Any later save would destroy the only copy: this run plays on in memory alone.
        g_stoppedFile = path;
        g_stopped = "The progress file " + path + " is damaged and cannot be moved aside";
        Log::Error("The progress file " + path + " is damaged (" + reason +
                   ") and cannot be moved aside; it is left as it is, a new record is used and this run saves nothing");
        return fresh;
    }
    Log::Error("The progress file " + path + " is damaged (" + reason + "); kept as " + *kept +
               ", " + (fresh == NewRecord() ? "a new record" : "the progress this run holds") + " replaces it");
    SaveItem(nullptr, fresh.boolItemDifficultyNormalSave, fresh.boolItemDifficultyHightSave);
    return fresh;
}
