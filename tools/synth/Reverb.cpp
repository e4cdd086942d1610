/*
 * Sends the sum of both channels through two independent banks of delay lines and adds each bank's
 * output to its own channel. Within a bank the combs run side by side on the same input and build
 * the decaying tail, then the allpasses run one after another on their sum. Delay lines and filter
 * stores keep their contents between samples and passes, which is what carries the tail over the
 * loop point.
 */
#include "Reverb.h"

namespace synth {
namespace {

constexpr std::size_t kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::size_t kAllpassDelays[] = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

} // namespace

float Reverb::Comb::process(float in, float feedback, float damping) {
    const float out = line[at];
    // A one-pole lowpass inside the feedback path: higher damping makes the treble die sooner,
    // while a constant level passes unchanged, so feedback alone sets the longest decay.
    store = out * (1.0f - damping) + store * damping;
    line[at] = in + store * feedback;
    if (++at == line.size()) at = 0;
    return out;
}

float Reverb::Allpass::process(float in) {
    const float delayed = line[at];
    const float out = delayed - in;
    line[at] = in + delayed * 0.5f;
    if (++at == line.size()) at = 0;
    return out;
}

float Reverb::Side::process(float in, float feedback, float damping) {
    float sum = 0.0f;
    for (Comb& c : combs) sum += c.process(in, feedback, damping);
    for (Allpass& a : allpasses) sum = a.process(sum);
    return sum;
}

Reverb::Reverb(const ReverbSettings& settings) : settings_(settings) {
    for (std::size_t d : kCombDelays) {
        left_.combs.push_back({std::vector<float>(d, 0.0f)});
        right_.combs.push_back({std::vector<float>(d + kStereoSpread, 0.0f)});
    }
    for (std::size_t d : kAllpassDelays) {
        left_.allpasses.push_back({std::vector<float>(d, 0.0f)});
        right_.allpasses.push_back({std::vector<float>(d + kStereoSpread, 0.0f)});
    }
}

void Reverb::applyToLoop(SoundBuffer& stereo) {
    // A roomSize of 0.55 gives 0.854 and 1 gives 0.98; at 1.0 or more the combs would stop
    // decaying.
    const float feedback = 0.7f + 0.28f * settings_.roomSize;
    const float damping = settings_.damping;
    const std::size_t frames = stereo.frames();
    // The second pass overwrites stereo, so input and dry signal both come from this untouched
    // copy.
    const SoundBuffer dry = stereo;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            const float in = (dry.at(i, 0) + dry.at(i, 1)) * kInputGain;
            const float l = left_.process(in, feedback, damping);
            const float r = right_.process(in, feedback, damping);
            if (pass == 1) {
                stereo.at(i, 0) = dry.at(i, 0) + settings_.wet * l;
                stereo.at(i, 1) = dry.at(i, 1) + settings_.wet * r;
            }
        }
}

} // namespace synth
