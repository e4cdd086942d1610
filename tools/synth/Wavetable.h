#pragma once

#include <vector>

namespace synth {

// One cycle of a waveform summed from sine harmonics, read with linear
// interpolation. Building it from harmonics below Nyquist keeps it alias-free;
// the cycle is scaled to a peak of 1 so voices built on it mix predictably.
class Wavetable {
public:
    // amplitudes[k] is the level of harmonic k + 1.
    explicit Wavetable(const std::vector<double>& amplitudes);

    // phase in cycles; any value, only its fraction counts.
    float at(double phase) const;

private:
    static constexpr int kSize = 4096;
    std::vector<float> table_;
};

} // namespace synth
