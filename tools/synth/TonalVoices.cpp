// The pitched instruments. Each renders one note, mono, at a peak near its velocity.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Envelope.h"
#include "NoiseSource.h"
#include "Shaping.h"
#include "SoundBuffer.h"
#include "Voices.h"
#include "Wavetable.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;

// A decaying sine partial of a struck or plucked body.
struct Mode {
    // Multiple of the note's frequency; it need not be a whole number.
    double ratio;
    double amplitude;
    double decay;  // time constant, seconds
};

// Adds up decaying sines that all follow one fundamental phase, so a pitch drop bends every
// partial by the same ratio. The envelope sets the length of the sound and shapes it on top of the
// partials' own decay.
std::vector<float> renderModes(const NoteRequest& note, const std::vector<Mode>& modes, const Envelope& env,
                               double pitchDrop = 0.0) {
    // Partials at or above 0.45 of the sample rate, 19845 Hz, are left out, since beyond half the
    // rate they would fold back as false lower tones.
    std::vector<Mode> audible;
    for (const Mode& m : modes)
        if (m.ratio * note.hz < 0.45 * kSampleRate) audible.push_back(m);
    // Each partial's level falls by a fixed factor per sample; cheaper than exp() per sample.
    std::vector<double> level, fall;
    for (const Mode& m : audible) {
        level.push_back(m.amplitude);
        // Multiplying by this once per sample brings a partial down to 1/e, about 37%, after decay
        // seconds.
        fall.push_back(std::exp(-kDt / m.decay));
    }
    // The pitch offset fades with a time constant of 30 ms: a pitchDrop of 0.01 starts 1% sharp,
    // about 17 cents, and is near 0.37% after 30 ms.
    const double dropFall = std::exp(-kDt / 0.03);
    double drop = pitchDrop;
    const std::size_t frames = env.frames(note.gate);
    std::vector<float> out(frames, 0.0f);
    // Left to grow without wrapping at 1, because a partial with a ratio such as 3.93 would jump
    // at every wrap.
    double phase = 0.0;  // of the fundamental, in cycles
    for (std::size_t i = 0; i < frames; ++i) {
        double s = 0.0;
        for (std::size_t m = 0; m < audible.size(); ++m) {
            s += level[m] * std::sin(kTwoPi * audible[m].ratio * phase);
            level[m] *= fall[m];
        }
        out[i] = float(s * env.level(i * kDt, note.gate) * note.velocity);
        phase += note.hz * (1.0 + drop) * kDt;
        drop *= dropFall;
    }
    return out;
}

} // namespace

std::vector<float> renderPad(const NoteRequest& note) {
    const Envelope env(0.45, 1.6, 0.65, 0.5);
    std::vector<double> harmonics;
    // Stopping at 9000 Hz keeps the table free of harmonics that would alias; a 440 Hz note gets
    // 20 of them.
    for (int k = 1; k * note.hz < 9000.0; ++k) {
        const double f = k * note.hz / 1600.0;
        // On top of the 1/k slope, the level is halved at 1600 Hz and falls ever faster above it,
        // which keeps the pad dark.
        harmonics.push_back(1.0 / k / (1.0 + f * f));
    }
    const Wavetable table(harmonics);
    NoiseSource rng(note.seed);
    // Seeded starting phases keep simultaneous pad notes from all beginning in step.
    double phaseA = rng.uniform(), phaseB = rng.uniform();
    const double driftPhase = rng.uniform();
    const std::size_t frames = env.frames(note.gate);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = i * kDt;
        // Two voices a few cents apart beat slowly against each other: the warmth of a pad.
        const double drift = 1.0 + 0.0008 * std::sin(kTwoPi * (0.23 * t + driftPhase));
        // The two copies sit about 6 cents below and above the note, so at 440 Hz they beat
        // roughly three times a second. The slow drift acts on this copy only, which keeps the
        // beating from being perfectly regular.
        phaseA += note.hz * 0.9965 * drift * kDt;
        phaseB += note.hz * 1.0035 * kDt;
        const double s = 0.5 * (table.at(phaseA) + table.at(phaseB));
        out[i] = float(s * env.level(t, note.gate) * note.velocity);
    }
    return out;
}

// A sine whose phase is modulated by a sine of the same frequency, with an octave partial and a
// short high ping added. Velocity raises the modulation and the ping as well as the volume, so
// harder notes are brighter.
std::vector<float> renderBellPiano(const NoteRequest& note) {
    // At 261.6 Hz this is 1.3 s, and an octave higher about 1.02 s.
    const double decay = 1.3 * std::pow(261.6 / note.hz, 0.35);  // high notes die sooner
    const Envelope env(0.002, decay, 0.12, 0.35);
    // The ping sits at 11 times the note up to about 1364 Hz; higher notes use 5 times to stay
    // well below half the sample rate.
    const double tineRatio = note.hz * 11.0 < 15000.0 ? 11.0 : 5.0;
    const std::size_t frames = env.frames(note.gate);
    std::vector<float> out(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = i * kDt;
        // Most of the modulation fades within the first second, so a bright attack settles into a
        // nearly plain tone.
        const double index = note.velocity * (1.6 * std::exp(-t / 0.3) + 0.35);
        const double w = kTwoPi * note.hz * t;
        double s = std::sin(w + index * std::sin(w));
        s += 0.2 * std::exp(-t / 0.5) * std::sin(2.0 * w);
        s += 0.18 * note.velocity * std::exp(-t / 0.04) * std::sin(tineRatio * w);
        out[i] = float(0.75 * s * env.level(t, note.gate) * note.velocity);
    }
    return out;
}

std::vector<float> renderHarp(const NoteRequest& note) {
    // A delay line one period long, fed back through an averaging filter: a plucked string.
    // The averager adds half a sample and a first-order allpass the rest of the fraction,
    // so the pitch stays in tune.
    const double period = kSampleRate / note.hz;
    // Subtracting 0.6 keeps the fraction left for the allpass between 0.1 and 1.1, away from zero,
    // where c would reach 1 and the filter would ring. At 440 Hz the period is 100.23 samples:
    // length 99, fraction 0.73 and c about 0.16.
    const std::size_t length = std::size_t(std::floor(period - 0.6));
    const double fraction = period - double(length) - 0.5;
    const double c = (1.0 - fraction) / (1.0 + fraction);
    const double decay = 2.2 * std::sqrt(220.0 / note.hz);
    // The loop is travelled note.hz times a second, so this loss per trip adds up to a fall to 1/e
    // after decay seconds, before the averager's own loss of treble.
    const double loopGain = std::exp(-1.0 / (note.hz * decay));

    NoiseSource rng(note.seed);
    std::vector<double> line(length);
    // Harder plucks start with more treble: the cutoff is 5500 Hz at velocity 1 and nears 2500 Hz
    // for the softest.
    Biquad soften = Biquad::lowpass(2500.0 + 3000.0 * note.velocity, 0.7);
    double mean = 0.0;
    for (double& s : line) mean += (s = soften.process(rng.bipolar()));
    // The averager and allpass pass a constant offset at full strength, so any left in the noise
    // would linger as long as the note. Removing the mean prevents that.
    mean /= double(length);
    for (double& s : line) s -= mean;

    const Envelope env(0.001, 100.0, 1.0, 0.25);
    const std::size_t frames = env.frames(note.gate);
    std::vector<float> out(frames);
    double previous = 0.0, apIn = 0.0, apOut = 0.0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double s = line[at];
        const double averaged = 0.5 * (s + previous);
        previous = s;
        apOut = c * averaged + apIn - c * apOut;
        apIn = averaged;
        // Written to the slot just read, so the filtered sample comes round again one trip later.
        line[at] = apOut * loopGain;
        if (++at == length) at = 0;
        out[i] = float(2.5 * s * env.level(i * kDt, note.gate) * note.velocity);
    }
    return out;
}

std::vector<float> renderMarimba(const NoteRequest& note) {
    // Higher bars ring shorter: 0.55 s at 220 Hz, about 0.42 s an octave up. The two upper modes
    // die far sooner and grow with velocity, giving hard strokes a brighter attack.
    const double body = 0.55 * std::pow(220.0 / note.hz, 0.4);
    const std::vector<Mode> modes = {
        {1.0, 1.0, body}, {3.93, 0.3 * note.velocity, 0.07}, {9.2, 0.1 * note.velocity, 0.02}};
    std::vector<float> out = renderModes(note, modes, Envelope(0.0008, 100.0, 1.0, 0.1));
    // The mallet's knock.
    NoiseSource rng(note.seed);
    Biquad knock = Biquad::lowpass(3000.0, 0.7);
    // The knock is added onto the finished note, so it must not run past the end of a very short
    // one.
    const std::size_t n = std::min(out.size(), framesFor(0.02));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = i * kDt;
        // The half-millisecond ramp starts the noise from zero, so the knock itself does not
        // click.
        out[i] += float(0.08 * note.velocity * attackRamp(t, 0.0005) * std::exp(-t / 0.004) *
                        knock.process(rng.bipolar()));
    }
    return out;
}

// Up to eight harmonics below 5000 Hz, the higher ones weaker and shorter: the first decays over
// 1.1 s, the eighth over about 0.21 s, so the tone grows rounder as it rings.
std::vector<float> renderPluckBass(const NoteRequest& note) {
    std::vector<Mode> modes;
    for (int k = 1; k <= 8 && k * note.hz < 5000.0; ++k)
        modes.push_back({double(k), 1.0 / std::pow(k, 1.4), 1.1 / (1.0 + 0.6 * (k - 1))});
    // The string is pulled slightly sharp by the pluck and settles.
    return renderModes(note, modes, Envelope(0.004, 100.0, 1.0, 0.08), 0.01);
}

std::vector<float> renderReed(const NoteRequest& note) {
    std::vector<double> harmonics;
    for (int k = 1; k * note.hz < 11000.0; ++k) {
        const double f = k * note.hz / 2800.0;
        const double level = (k % 2 == 1) ? 1.0 / std::pow(k, 1.2) : 0.06 / k;  // hollow: odd harmonics
        harmonics.push_back(level / (1.0 + f * f));
    }
    const Wavetable table(harmonics);
    const Envelope env(0.035, 0.25, 0.72, 0.09);
    NoiseSource rng(note.seed);
    Biquad breathFilter = Biquad::bandpass(1800.0, 1.0);
    const std::size_t frames = env.frames(note.gate);
    std::vector<float> out(frames);
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = i * kDt;
        // Each note scoops up into pitch; longer notes grow a gentle vibrato.
        const double scoop = -0.006 * std::exp(-t / 0.04);
        // No vibrato until 0.18 s, then it grows to full depth, about 6 cents either way, by 0.48
        // s; shorter notes stay straight.
        const double vibrato = 0.0035 * std::clamp((t - 0.18) / 0.3, 0.0, 1.0) * std::sin(kTwoPi * 5.2 * t);
        // The phase is accumulated because the frequency changes all the time; multiplying the
        // changing frequency by t would make the pitch swings grow with the note's age.
        phase += note.hz * (1.0 + scoop + vibrato) * kDt;
        const double level = env.level(t, note.gate);
        const double breath = 0.05 * breathFilter.process(rng.bipolar());
        // The breath noise shares the tone's level, so it swells and stops with the note.
        out[i] = float((table.at(phase) + breath) * level * note.velocity * 0.8);
    }
    return out;
}

} // namespace synth
