#pragma once
// The record stored in the progress file: the collected-item flags of the 45 levels
// (five worlds of nine) for each difficulty.
#include <cstddef>
#include <vector>

struct SaveItemn_SC {
    // A file record always holds exactly this many entries per list.
    static constexpr std::size_t kEntryCount = 45;

    std::vector<bool> boolItemDifficultyNormalSave;
    std::vector<bool> boolItemDifficultyHightSave;
    bool createdSaveSystem = false;

    // An entry of a new record: the first level of every world open, nothing hard.
    static bool NewEntry(std::size_t entry, bool normal) { return normal && entry < kEntryCount && entry % 9 == 0; }

    // Copies entries 0..44 of each list; an entry a shorter list lacks is a new record's.
    static SaveItemn_SC From(const std::vector<bool>& normal, const std::vector<bool>& hard) {
        SaveItemn_SC record;
        record.boolItemDifficultyNormalSave = FirstEntries(normal, true);
        record.boolItemDifficultyHightSave = FirstEntries(hard, false);
        return record;
    }

    // Exactly 45 entries: the first of `flags`, then a new record's (normal or hard list).
    static std::vector<bool> FirstEntries(const std::vector<bool>& flags, bool normal) {
        std::vector<bool> entries(kEntryCount);
        for (std::size_t i = 0; i < kEntryCount; ++i) entries[i] = i < flags.size() ? bool(flags[i]) : NewEntry(i, normal);
        return entries;
    }

    // This record with every flag that `other` has set as well (a level won in either).
    SaveItemn_SC With(const SaveItemn_SC& other) const {
        SaveItemn_SC both = From(boolItemDifficultyNormalSave, boolItemDifficultyHightSave);
        const SaveItemn_SC more = From(other.boolItemDifficultyNormalSave, other.boolItemDifficultyHightSave);
        for (std::size_t i = 0; i < kEntryCount; ++i) {
            if (more.boolItemDifficultyNormalSave[i]) both.boolItemDifficultyNormalSave[i] = true;
            if (more.boolItemDifficultyHightSave[i]) both.boolItemDifficultyHightSave[i] = true;
        }
        both.createdSaveSystem = createdSaveSystem;
        return both;
    }

    bool operator==(const SaveItemn_SC&) const = default;
};
