#include <algorithm>
#include <cmath>
#include <numbers>

#include "Effects.h"
#include "Shaping.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A glassy bell: a sine with a quiet octave and a slightly sharp twelfth that fade first.
double bell(double t, double f) {
    return std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2.0 * f * t) * std::exp(-t / 0.25) +
           0.12 * std::sin(kTwoPi * 3.01 * f * t) * std::exp(-t / 0.1);
}

SoundBuffer monoOf(std::vector<float> samples) {
    fadeOutTail(samples, 0.05);
    SoundBuffer sound(1, samples.size());
    sound.samples() = std::move(samples);
    return sound;
}

} // namespace

SoundBuffer winJingle() {
    // Up the major chord and a bright chord to finish.
    struct Note { double at; int midi; double decay; };
    const Note notes[] = {{0.0, 72, 0.35}, {0.11, 76, 0.35}, {0.22, 79, 0.35}, {0.36, 84, 0.8},
                          {0.36, 79, 0.7}, {0.36, 76, 0.6}};
    std::vector<float> out(framesFor(1.5));
    for (const Note& n : notes) {
        const std::size_t start = framesFor(n.at);
        const double f = hz(n.midi), gain = n.at > 0.3 ? 0.5 : 0.8;
        for (std::size_t i = start; i < out.size(); ++i) {
            const double t = (i - start) * kDt;
            out[i] += float(gain * bell(t, f) * attackRamp(t, 0.004) * std::exp(-t / n.decay));
        }
    }
    return monoOf(std::move(out));
}

SoundBuffer failSting() {
    // Two falling, muted horn notes, the second sagging at its end.
    std::vector<float> out(framesFor(1.0));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        const bool second = t >= 0.32;
        const double local = second ? t - 0.32 : t;
        double f = second ? hz(55) * std::pow(2.0, -std::max(local - 0.25, 0.0) * 0.9) : hz(58);
        f *= 1.0 + 0.006 * std::sin(kTwoPi * 5.5 * local);  // a little wobble
        phase += f * kDt;
        // A few odd harmonics, softened: a hollow, round tone.
        const double tone = std::sin(kTwoPi * phase) + 0.3 * std::sin(3 * kTwoPi * phase) + 0.12 * std::sin(5 * kTwoPi * phase);
        const double length = second ? 0.62 : 0.28;
        const double level = attackRamp(local, 0.02) * std::clamp((length - local) / 0.06, 0.0, 1.0) * (second ? 1.0 : 0.85);
        out[i] = float(tone * level);
    }
    return monoOf(std::move(out));
}

} // namespace synth
