#pragma once
// Reads the progress record back from the bytes of a progress file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "progress/SaveItemn_SC.h"

// Accepts any object ids and any record layout the stream format allows; the root must be
// a "SaveItemn_SC" whose two lists hold exactly 45 entries each. On any fault returns
// nullopt and, when error is given, a description of the fault; on success clears it.
std::optional<SaveItemn_SC> ReadSaveRecord(std::span<const std::uint8_t> bytes, std::string* error);
