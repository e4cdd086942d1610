/*
 * Turns note names into MIDI numbers and those into equal-tempered frequencies, with 69 at 440 Hz
 * and every 12 steps doubling the frequency.
 */
#include "Pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {

int parseNoteName(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto fail = [&] { return std::invalid_argument("bad note name '" + std::string(name) + "'"); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw fail();
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    bool negative = false;
    if (at < name.size() && name[at] == '-') negative = true, ++at;
    // Exactly one octave digit must remain. The length test comes first, so "A#" throws before
    // name[at] is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') throw fail();
    const int octave = (name[at] - '0') * (negative ? -1 : 1);
    // Cb4 has semitone -1 and gives 5 * 12 - 1 = 59, the B just below C4.
    return (octave + 1) * 12 + semitone;
}

double midiToHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

} // namespace synth
