#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Sequencer.h"
#include "SoundCheck.h"
#include "WavFile.h"

using namespace synth;

namespace {

// One bar whose only note starts on the last beat and rings far past the end.
Tune ringingTune() {
    Tune tune(120.0, 4, 1, 7);
    tune.addPart(Voice::Pad, "r/3 A3+E4/1", 0.8f, 0.0f, 0.5f);
    return tune;
}

} // namespace

TEST(Sequencer, LoopIsExactlyItsBarsAndTheTailWrapsRound) {
    const SoundBuffer loop = renderTune(ringingTune());
    ASSERT_EQ(loop.frames(), std::size_t(2 * kSampleRate));  // 4 beats at 120 a minute

    // The note's release sounds at the start of the loop, where nothing begins.
    float head = 0.0f;
    for (std::size_t i = 0; i < std::size_t(kSampleRate / 10); ++i) head = std::max(head, std::fabs(loop.at(i, 0)));
    EXPECT_GT(head, 0.05f * loop.peak());

    SoundBuffer mastered = loop;
    mastered.scale(0.5f / loop.peak());
    const SoundSpec spec{"Ring.wav", nullptr, true, 2, 1.0, 3.0, -6.0};
    EXPECT_TRUE(checkSound(spec, decodeWav(encodeWav(mastered))).empty());
}

TEST(Sequencer, SameTuneSameSamples) {
    EXPECT_EQ(renderTune(ringingTune()).samples(), renderTune(ringingTune()).samples());
}

TEST(Sequencer, SwingDelaysOffBeatsOnly) {
    const struct {
        double beat, swung;
    } cases[] = {{0.0, 0.0}, {0.5, 0.62}, {0.25, 0.31}, {1.0, 1.0}, {2.75, 2.81}};
    for (const auto& c : cases) EXPECT_NEAR(swungBeat(c.beat, 0.62), c.swung, 1e-12) << c.beat;
}
