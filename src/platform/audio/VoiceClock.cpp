#include "platform/audio/VoiceClock.h"

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The mixer's cap on the step, in whole clip frames per output frame.
constexpr std::int64_t kMaxPitch = 255;
}  // namespace

std::int64_t VoiceClock::Step(int clipRate, float pitch, int deviceRate) {
    // In float and rounded to nearest, as the mixer works it out.
    const float ratio = static_cast<float>(clipRate) / static_cast<float>(deviceRate) * pitch;
    if (ratio > static_cast<float>(kMaxPitch)) return kMaxPitch << kFractionBits;
    return std::max<std::int64_t>(std::lrintf(ratio * static_cast<float>(1 << kFractionBits)), 1);
}

void VoiceClock::advance(std::int64_t outputFrames, const AudioClip* clip, float pitch, bool loop, int deviceRate) {
    if (!playing_ || outputFrames <= 0) return;
    if (!clip || clip->empty()) {
        stop();
        return;
    }
    const std::int64_t end = clip->frameCount() << kFractionBits;
    position_ += Step(clip->sampleRate(), pitch, deviceRate) * outputFrames;
    if (position_ < end) return;
    if (loop)
        position_ %= end;
    else
        stop();
}

}  // namespace engine
