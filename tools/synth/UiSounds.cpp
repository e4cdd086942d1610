/*
 * Synthesises three short mono sounds sample by sample from decaying sine tones and filtered
 * noise. Each function derives time from the sample index, shapes its layers with exponential
 * decays and attack ramps, and hands the samples to monoOf for the closing fade.
 */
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

// An exponential glide from `from` to `to` Hz over `seconds`, then held.
double glide(double t, double from, double to, double seconds) {
    // Equal times multiply the pitch by equal ratios: halfway from 520 to 1250 Hz is about 806 Hz,
    // not the mean of 885. Neither frequency may be zero.
    return from * std::pow(to / from, std::min(t / seconds, 1.0));
}

SoundBuffer monoOf(std::vector<float> samples) {
    fadeOutTail(samples, 0.02);
    // The frame count has to be read before the samples are moved away.
    SoundBuffer sound(1, samples.size());
    sound.samples() = std::move(samples);
    return sound;
}

} // namespace

SoundBuffer tapSound() {
    NoiseSource rng(0x7a9);
    Biquad clickFilter = Biquad::highpass(3000.0, 0.7);
    // Over six times the longest decay constant, 0.018 s, so the body has died to about 0.1
    // percent by the end.
    std::vector<float> out(framesFor(0.12));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // A small hard body: one ringing mode and two brighter ones that die at once.
        const double body = std::sin(kTwoPi * 1500.0 * t) * std::exp(-t / 0.018) +
                            0.4 * std::sin(kTwoPi * 3900.0 * t) * std::exp(-t / 0.008) +
                            0.15 * std::sin(kTwoPi * 6800.0 * t) * std::exp(-t / 0.004);
        const double click = 0.5 * clickFilter.process(rng.bipolar()) * std::exp(-t / 0.0015);
        out[i] = float((body + click) * attackRamp(t, 0.0004));
    }
    return monoOf(std::move(out));
}

SoundBuffer pickSound() {
    NoiseSource rng(0x91c);
    Biquad clickFilter = Biquad::highpass(4000.0, 0.7);
    std::vector<float> out(framesFor(0.16));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // Phase is summed in cycles because the pitch changes with each sample; multiplying the
        // current frequency by t would bend the glide.
        phase += glide(t, 520.0, 1250.0, 0.07) * kDt;
        const double index = 0.6 * std::exp(-t / 0.03);  // a little bite at the start
        // A modulator at twice the carrier adds odd harmonics, which vanish as the index decays
        // and leave a plain sine.
        const double tone = std::sin(kTwoPi * phase + index * std::sin(kTwoPi * 2.0 * phase));
        // The decay waits until 10 ms; the max keeps the exponential from exceeding 1 before then.
        const double level = attackRamp(t, 0.003) * std::exp(-std::max(t - 0.01, 0.0) / 0.045);
        // The click has its own shorter ramp, since the tone's 3 ms attack would swallow most of a
        // 2 ms decay.
        const double click = 0.2 * clickFilter.process(rng.bipolar()) * attackRamp(t, 0.0005) * std::exp(-t / 0.002);
        out[i] = float(tone * level + click);
    }
    return monoOf(std::move(out));
}

SoundBuffer releaseSound() {
    NoiseSource rng(0x3e1);
    Biquad contactFilter = Biquad::lowpass(1500.0, 0.7);
    std::vector<float> out(framesFor(0.22));
    double tonePhase = 0.0, thudPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        // Tone and thud glide at different rates, so each keeps its own phase.
        tonePhase += glide(t, 950.0, 380.0, 0.08) * kDt;
        thudPhase += glide(t, 170.0, 105.0, 0.05) * kDt;
        const double tone = std::sin(kTwoPi * tonePhase) * std::exp(-t / 0.05);
        const double thud = 0.8 * std::sin(kTwoPi * thudPhase) * std::exp(-t / 0.06);
        const double contact = 0.25 * contactFilter.process(rng.bipolar()) * std::exp(-t / 0.006);
        out[i] = float((tone + thud + contact) * attackRamp(t, 0.002));
    }
    return monoOf(std::move(out));
}

} // namespace synth
