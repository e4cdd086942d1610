/*
 * Helpers that give sounds soft edges and turn durations into whole numbers of samples.
 */
#include "Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SoundBuffer.h"

namespace synth {

// Zero seconds is allowed: the two early returns cover every t before the division is reached.
double attackRamp(double t, double seconds) {
    if (t <= 0.0) return 0.0;
    if (t >= seconds) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

void fadeOutTail(std::vector<float>& sound, double seconds) {
    const std::size_t n = std::min(sound.size(), framesFor(seconds));
    if (n == 0) return;
    const std::size_t start = sound.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // Counting from i + 1 makes x exactly 1 on the last sample, where the gain reaches zero.
        const double x = double(i + 1) / double(n);
        sound[start + i] *= float(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
}

std::size_t framesFor(double seconds) {
    return std::size_t(std::ceil(std::max(seconds, 0.0) * kSampleRate));
}

} // namespace synth
