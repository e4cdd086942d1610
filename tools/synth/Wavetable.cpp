#include "Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Wavetable::Wavetable(const std::vector<double>& amplitudes) : table_(kSize + 1, 0.0f) {
    // sin(2 pi i k / N) is entry (i k mod N) of one sine cycle: no sin() per harmonic.
    std::vector<double> sine(kSize);
    for (int i = 0; i < kSize; ++i) sine[i] = std::sin(2.0 * std::numbers::pi * i / kSize);
    std::vector<double> sum(kSize, 0.0);
    for (std::size_t k = 0; k < amplitudes.size(); ++k) {
        const std::size_t harmonic = k + 1;
        for (std::size_t i = 0; i < kSize; ++i) sum[i] += amplitudes[k] * sine[(i * harmonic) % kSize];
    }
    for (int i = 0; i < kSize; ++i) table_[i] = float(sum[i]);
    float peak = 0.0f;
    for (int i = 0; i < kSize; ++i) peak = std::max(peak, std::fabs(table_[i]));
    if (peak > 0.0f)
        for (float& s : table_) s /= peak;
    table_[kSize] = table_[0];
}

float Wavetable::at(double phase) const {
    const double p = (phase - std::floor(phase)) * kSize;
    const int i = int(p);
    const float f = float(p - i);
    return table_[i] + (table_[i + 1] - table_[i]) * f;
}

} // namespace synth
