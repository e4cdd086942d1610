// libFuzzer target for the progress file reader: any input must be refused with a reason
// or read into a full record that survives a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<SaveItemn_SC> record = ReadSaveRecord(std::span<const std::uint8_t>(data, size), &error);
    if (!record) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (record->boolItemDifficultyNormalSave.size() != SaveItemn_SC::kEntryCount ||
        record->boolItemDifficultyHightSave.size() != SaveItemn_SC::kEntryCount) {
        std::abort();
    }
    std::optional<SaveItemn_SC> again = ReadSaveRecord(WriteSaveRecord(*record), &error);
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
