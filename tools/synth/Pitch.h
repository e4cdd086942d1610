#pragma once

#include <string_view>

namespace synth {

// "A4" = 69, "C#5" = 73, "Bb3" = 58. Throws std::invalid_argument otherwise.
int parseNoteName(std::string_view name);
double midiToHz(double midiNote);

} // namespace synth
