#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Effects.h"
#include "NoiseSource.h"
#include "Shaping.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

struct Vowel {
    double f1, f2, f3;
};
constexpr Vowel kEh{450, 1900, 2700};
constexpr Vowel kAh{850, 1350, 2600};
constexpr Vowel kAw{550, 950, 2500};

Vowel blend(const Vowel& a, const Vowel& b, double x) {
    return {a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

double resonance(double hz, double centre, double bandwidth) {
    const double d = (hz - centre) / (0.5 * bandwidth);
    return 1.0 / (1.0 + d * d);
}

// How loudly the throat passes a harmonic at `hz`.
double throat(double hz, const Vowel& v) {
    return 0.15 + resonance(hz, v.f1, 220) + 0.8 * resonance(hz, v.f2, 280) + 0.45 * resonance(hz, v.f3, 400);
}

constexpr double kTopHz = 14000.0;

// Harmonics fade out towards kTopHz, so one that drifts across it as the pitch
// wavers comes and goes silently instead of clicking.
double harmonicLevel(int k, double hz, const Vowel& vowel) {
    const double soften = 1.0 / (1.0 + (hz / 5000.0) * (hz / 5000.0));
    const double edge = std::clamp((kTopHz - hz) / 3000.0, 0.0, 1.0);
    return std::pow(k, -0.7) * throat(hz, vowel) * soften * edge;
}

// One call: the pitch bends through three points while the beak opens from one
// vowel to the next.
struct Syllable {
    double start, length;
    double pitchStart, pitchPeak, pitchEnd;
    double peakAt;  // 0..1 of the length
    Vowel from, to;
};

double pitchAt(const Syllable& s, double u) {
    if (u < s.peakAt) return s.pitchStart + (s.pitchPeak - s.pitchStart) * std::sin(0.5 * std::numbers::pi * u / s.peakAt);
    const double v = (u - s.peakAt) / (1.0 - s.peakAt);
    return s.pitchPeak + (s.pitchEnd - s.pitchPeak) * v * v;
}

void sing(std::vector<float>& out, const Syllable& s, NoiseSource& rng) {
    Biquad wobble = Biquad::lowpass(25.0, 0.7);  // slow pitch unsteadiness, about 1 %
    Biquad rasp = Biquad::bandpass(1800.0, 2.0);
    Biquad raspSoften = Biquad::lowpass(4000.0, 0.7);
    double phase = 0.0;
    const std::size_t first = framesFor(s.start), count = framesFor(s.length);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = i * kDt;
        const double u = t / s.length;
        const double f0 = pitchAt(s, u) * (1.0 + 0.5 * wobble.process(rng.bipolar()));
        phase += f0 * kDt;
        const Vowel vowel = blend(s.from, s.to, u);
        double voice = 0.0;
        for (int k = 1; k * f0 < kTopHz; ++k)
            voice += harmonicLevel(k, k * f0, vowel) * std::sin(kTwoPi * k * phase);
        // Every other cycle a little louder: a hoarse edge below the pitch.
        voice *= 1.0 + 0.15 * std::sin(std::numbers::pi * phase);
        // A fast flutter in loudness turns a clean tone into a bray.
        const double roughness = 1.0 - 0.5 * (0.5 + 0.5 * std::sin(kTwoPi * 45.0 * t));
        const double envelope = attackRamp(t, 0.012) * attackRamp(s.length - t, 0.06);
        out[first + i] += float((voice * roughness + 0.4 * raspSoften.process(rasp.process(rng.bipolar()))) * envelope);
    }
}

} // namespace

SoundBuffer penguinCrySound() {
    const Syllable syllables[] = {
        {0.0, 0.11, 520, 640, 600, 0.6, kEh, kAh},
        {0.16, 0.56, 580, 720, 430, 0.3, kAh, kAw},
    };
    std::vector<float> out(framesFor(0.78), 0.0f);
    NoiseSource rng(0xc41);
    for (const Syllable& s : syllables) sing(out, s, rng);
    fadeOutTail(out, 0.02);
    SoundBuffer sound(1, out.size());
    sound.samples() = std::move(out);
    return sound;
}

} // namespace synth
