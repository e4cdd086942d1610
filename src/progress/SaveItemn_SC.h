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

    // Copies entries 0..44 of each list; an entry a shorter list lacks is stored as false.
    static SaveItemn_SC From(const std::vector<bool>& normal, const std::vector<bool>& hard) {
        SaveItemn_SC record;
        record.boolItemDifficultyNormalSave = FirstEntries(normal);
        record.boolItemDifficultyHightSave = FirstEntries(hard);
        return record;
    }

    static std::vector<bool> FirstEntries(const std::vector<bool>& flags) {
        std::vector<bool> entries(kEntryCount, false);
        for (std::size_t i = 0; i < kEntryCount && i < flags.size(); ++i) entries[i] = flags[i];
        return entries;
    }

    bool operator==(const SaveItemn_SC&) const = default;
};
