#pragma once

#include <cstddef>
#include <vector>

#include "SoundBuffer.h"
#include "Tune.h"

namespace synth {

// A small stereo room: parallel damped combs into series allpasses per side,
// the right side's delays slightly longer for width.
class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    // Adds the room to a looping stereo sound. The loop is fed through twice and
    // the second pass kept, so the tail of the loop's end rings on into its start.
    void applyToLoop(SoundBuffer& stereo);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
        float process(float in, float feedback, float damping);
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
        float process(float in);
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
        float process(float in, float feedback, float damping);
    };

    ReverbSettings settings_;
    Side left_;
    Side right_;
};

} // namespace synth
