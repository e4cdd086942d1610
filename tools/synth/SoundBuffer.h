#pragma once

#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// Float samples, interleaved by channel, nominally in [-1, 1].
class SoundBuffer {
public:
    SoundBuffer() = default;
    SoundBuffer(int channels, std::size_t frames);

    int channels() const { return channels_; }
    std::size_t frames() const { return channels_ ? samples_.size() / channels_ : 0; }
    double seconds() const { return double(frames()) / kSampleRate; }

    float& at(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
    float at(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds a mono sound from `startFrame` on; past the end it wraps to the start,
    // so the tail of a looping sound rings on into its first bars.
    void mixWrapped(const std::vector<float>& mono, std::size_t startFrame, float gainLeft, float gainRight);
    // Same, for a mono buffer.
    void mixWrapped(const std::vector<float>& mono, std::size_t startFrame, float gain);

    float peak() const;
    float rms() const;
    void scale(float gain);

private:
    int channels_ = 0;
    std::vector<float> samples_;
};

// Constant-power pan: -1 is hard left, +1 hard right.
struct PanGains {
    float left;
    float right;
};
PanGains panGains(float pan);

double toDecibels(double amplitude);

} // namespace synth
