#pragma once
// Writes the progress record as the binary object stream stored in the progress file.
#include <cstdint>
#include <vector>

#include "progress/SaveItemn_SC.h"

// The whole file content. Entries 0..44 of each list are written; a list shorter than
// that is padded with false.
std::vector<std::uint8_t> WriteSaveRecord(const SaveItemn_SC& record);
