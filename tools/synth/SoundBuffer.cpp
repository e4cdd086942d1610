/*
 * Holds and mixes interleaved samples, measures their level and works out pan gains. Mixing only
 * adds and never limits, so sums may pass full scale until scale brings them down.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

SoundBuffer::SoundBuffer(int channels, std::size_t frames)
    : channels_(channels), samples_(std::size_t(channels) * frames, 0.0f) {}

void SoundBuffer::mixWrapped(const std::vector<float>& mono, std::size_t startFrame, float gainLeft, float gainRight) {
    const std::size_t length = frames();
    if (length == 0) return;
    // A start beyond the end is folded back into the loop, and a sound longer than the loop wraps
    // repeatedly and overlaps itself.
    std::size_t frame = startFrame % length;
    for (float s : mono) {
        at(frame, 0) += s * gainLeft;
        if (channels_ > 1) at(frame, 1) += s * gainRight;
        if (++frame == length) frame = 0;
    }
}

void SoundBuffer::mixWrapped(const std::vector<float>& mono, std::size_t startFrame, float gain) {
    mixWrapped(mono, startFrame, gain, gain);
}

float SoundBuffer::peak() const {
    float p = 0.0f;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

float SoundBuffer::rms() const {
    if (samples_.empty()) return 0.0f;
    // Summed in double, since small squares would be lost against a large float total in a long
    // sound.
    double sum = 0.0;
    for (float s : samples_) sum += double(s) * s;
    return float(std::sqrt(sum / samples_.size()));
}

void SoundBuffer::scale(float gain) {
    for (float& s : samples_) s *= gain;
}

PanGains panGains(float pan) {
    // Pan -1..1 maps to 0..pi/2. The centre gives about 0.707 on each side, and the squares of the
    // two gains add up to 1 at every position.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    return {float(std::cos(angle)), float(std::sin(angle))};
}

double toDecibels(double amplitude) {
    // Zero has no logarithm, so silence gets a finite, very low figure that can still be compared
    // and printed.
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

} // namespace synth
