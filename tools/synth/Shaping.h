#pragma once

#include <vector>

namespace synth {

// 0 -> 1 along a raised cosine over `seconds`; 1 after.
double attackRamp(double t, double seconds);
// Fades the last `seconds` of a sound to exactly zero, so cutting it off there is silent.
void fadeOutTail(std::vector<float>& sound, double seconds);
std::size_t framesFor(double seconds);

} // namespace synth
