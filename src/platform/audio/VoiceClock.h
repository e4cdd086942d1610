#pragma once
// Where a voice is in its clip, kept without mixing: the quiet back end's stand-in for the
// mixer's own read position. It advances the way OpenAL Soft's mixer does, in output
// frames at a fixed-point step of clip rate / device rate x pitch, so "is playing" and the
// position turn over at the same output frame as in the mix.
#include <cstdint>

namespace engine {

class AudioClip;

class VoiceClock {
public:
    // From the clip's first frame on the next advance.
    void start() { playing_ = true; position_ = 0; }
    void stop() { playing_ = false; position_ = 0; }
    // From a given frame of the clip, for a voice that moves from the mix to the clock.
    void startAt(std::int64_t frame) { playing_ = true; position_ = frame << kFractionBits; }
    // `outputFrames` at `deviceRate`; a clip that runs out stops the clock unless it loops.
    void advance(std::int64_t outputFrames, const AudioClip* clip, float pitch, bool loop, int deviceRate);

    bool playing() const { return playing_; }
    std::int64_t frame() const { return playing_ ? position_ >> kFractionBits : 0; }

    // The mixer's step through the clip per output frame, in 1/4096 of a clip frame.
    static std::int64_t Step(int clipRate, float pitch, int deviceRate);
    static constexpr int kFractionBits = 12;

private:
    bool playing_ = false;
    std::int64_t position_ = 0;  // clip frames, kFractionBits of fraction
};

}  // namespace engine
