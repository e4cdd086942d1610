#pragma once
// The blocks of an attempt as they stand at the tap, rounded to what the physics tells
// apart: two attempts with the same key start the walk from the same world, so the penguin
// need walk only one of them.
#include "autoplay/LevelDriver.h"
#include <string>
#include <vector>

namespace SettledState {

// Resting bodies stand within the contact margin of where they would stand at rest, a few
// hundredths of a unit; farther apart is another state.
constexpr float kTolerance = 0.05f;

// Each block that stands in the level (none gone home), by kind and rounded place, sorted.
std::string Key(const std::vector<LevelDriver::Landing>& blocks);

}  // namespace SettledState
