/*
 * Synthesises four footsteps and places them in one mono loop of 1.4 s. Each step is a falling
 * sine with low-passed noise, and a filtered layer of short noise grains is added on top. One
 * generator feeds first the noise and then the grains of a step, so changing how many numbers the
 * first loop draws also changes the grains.
 */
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

// One small foot on snow: a soft low thump, the pat of the sole, and a crunch
// made of short noise grains that thin out as the snow settles.
std::vector<float> footstep(std::uint32_t seed, double weight, double brightness) {
    NoiseSource rng(seed);
    std::vector<float> out(framesFor(0.2), 0.0f);

    Biquad patFilter = Biquad::lowpass(900.0, 0.7);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i * kDt;
        phase += (140.0 + 80.0 * std::exp(-t / 0.01)) * kDt;
        const double thump = 0.6 * std::sin(kTwoPi * phase) * std::exp(-t / 0.025);
        const double pat = 0.5 * patFilter.process(rng.bipolar()) * std::exp(-t / 0.018);
        out[i] = float((thump + pat) * attackRamp(t, 0.002) * weight);
    }

    std::vector<float> grains(out.size(), 0.0f);
    for (int g = 0; g < 30; ++g) {
        // The power crowds the grains towards the start: a draw of 0.25 becomes 0.125, which gives
        // about 0.009 s instead of 0.019 s.
        const double start = 0.075 * std::pow(rng.uniform(), 1.5);
        const double length = 0.0015 + 0.0025 * rng.uniform();
        const double level = (0.3 + 0.7 * rng.uniform()) * std::exp(-start / 0.05);
        const std::size_t first = framesFor(start), count = framesFor(length);
        for (std::size_t i = 0; i < count && first + i < grains.size(); ++i) {
            // Each grain swells from zero and sinks back, so its edges do not click. With a count
            // of 0 the loop body, and this division, never runs.
            const double window = 0.5 - 0.5 * std::cos(kTwoPi * double(i) / double(count));
            grains[first + i] += float(level * window * rng.bipolar());
        }
    }
    Biquad crunchBand = Biquad::bandpass(2200.0 + 1800.0 * brightness, 0.9);
    Biquad crunchSoften = Biquad::lowpass(7000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += float(2.0 * weight * crunchSoften.process(crunchBand.process(grains[i])));
    fadeOutTail(out, 0.03);
    return out;
}

} // namespace

SoundBuffer stepsSound() {
    // A waddle is uneven: the steps come in slightly lopsided pairs.
    struct Step {
        double at;
        double weight;
        double brightness;
    };
    constexpr Step kSteps[] = {{0.04, 1.0, 0.4}, {0.38, 0.85, 0.7}, {0.74, 0.95, 0.5}, {1.07, 0.8, 0.8}};
    SoundBuffer loop(1, framesFor(1.4));
    std::uint32_t seed = 0x57e9;
    // The steps start at least 0.33 s apart and last 0.2 s, so they do not overlap, and the last
    // one ends at about 1.27 s, inside the loop.
    for (const Step& step : kSteps)
        loop.mixWrapped(footstep(seed++, step.weight, step.brightness), framesFor(step.at), 1.0f);
    return loop;
}

} // namespace synth
