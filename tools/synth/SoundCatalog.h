#pragma once

#include <string>
#include <vector>

#include "SoundBuffer.h"

namespace synth {

// One of the game's sounds: how it is made and what it must measure up to.
struct SoundSpec {
    std::string fileName;
    SoundBuffer (*render)();
    bool loops;
    int channels;
    double minSeconds;
    double maxSeconds;
    double peakDb;  // the level it is mastered to
};

const std::vector<SoundSpec>& soundCatalog();

// Renders the sound and scales it to its peak level.
SoundBuffer renderMastered(const SoundSpec& spec);

} // namespace synth
