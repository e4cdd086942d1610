// The percussion: short, soft hits made of swept sines and filtered noise.
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "NoiseSource.h"
#include "Shaping.h"
#include "SoundBuffer.h"
#include "Voices.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

// The filter comes in by value, so the call advances its own copy and leaves the caller's
// untouched. decay is a time constant: after that many seconds the exponential is down to about 37
// %.
std::vector<float> filteredNoise(const NoteRequest& note, Biquad filter, double seconds, double attack, double decay,
                                 double gain) {
    NoiseSource rng(note.seed);
    std::vector<float> out(framesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        out[i] = float(gain * filter.process(rng.bipolar()) * attackRamp(t, attack) * std::exp(-t / decay) * note.velocity);
    }
    fadeOutTail(out, 0.02);
    return out;
}

} // namespace

std::vector<float> renderKick(const NoteRequest& note) {
    NoiseSource rng(note.seed);
    Biquad clickFilter = Biquad::lowpass(3000.0, 0.7);
    std::vector<float> out(framesFor(0.42));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // The phase is summed step by step because the pitch moves: it falls from 156 Hz towards
        // 46 Hz and is near 86 Hz after 0.03 s. Multiplying the changing frequency by t would give
        // a different pitch curve.
        phase += (46.0 + 110.0 * std::exp(-t / 0.03)) * kDt;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.14);
        const double click = 0.15 * clickFilter.process(rng.bipolar()) * std::exp(-t / 0.003);
        out[i] = float((body + click) * attackRamp(t, 0.001) * note.velocity);
    }
    // At 0.42 s the body's decay has only reached exp(-3), about 5 %, so the decay alone does not
    // bring the hit to silence.
    fadeOutTail(out, 0.03);
    return out;
}

std::vector<float> renderShaker(const NoteRequest& note) {
    return filteredNoise(note, Biquad::bandpass(6500.0, 0.9), 0.2, 0.008, 0.05, 2.5);
}

std::vector<float> renderHat(const NoteRequest& note) {
    return filteredNoise(note, Biquad::highpass(7500.0, 0.7), 0.12, 0.0005, 0.022, 2.5);
}

std::vector<float> renderRim(const NoteRequest& note) {
    NoiseSource rng(note.seed);
    Biquad snap = Biquad::bandpass(3000.0, 2.0);
    std::vector<float> out(framesFor(0.1));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // Both pitches are fixed, so the phase can come straight from t. The higher one dies
        // faster, leaving the 820 Hz tone to end the hit.
        const double tone = std::sin(kTwoPi * 1750.0 * t) * std::exp(-t / 0.010) +
                            0.5 * std::sin(kTwoPi * 820.0 * t) * std::exp(-t / 0.018);
        const double noise = 0.3 * snap.process(rng.bipolar()) * std::exp(-t / 0.006);
        out[i] = float(2.0 * (tone + noise) * attackRamp(t, 0.0005) * note.velocity);
    }
    fadeOutTail(out, 0.02);
    return out;
}

} // namespace synth
