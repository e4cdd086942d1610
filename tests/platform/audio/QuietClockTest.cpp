// The quiet back end keeps each voice's clock without mixing: the same sound sequences
// on it and on the loopback mix give the same "is playing" and position at every frame.
#include "AudioTestFixture.h"

#include "platform/audio/AudioVoice.h"

#include <optional>
#include <sstream>

using engine::AudioClip;
using engine::AudioSystem;
using engine::AudioVoice;

namespace audiotest {
namespace {

// A frame of the game loop in output frames: 44100 / 60.
constexpr int kFrame = 735;

// Steps that share a frame are applied in the order they are listed, so a Loop or Pitch written
// before a Play at frame 0 is already set when the voice starts.
struct Step {
    int frame;  // applied before that frame's advance
    enum Kind { Play, Stop, Pitch, Loop } kind;
    // The factor for Pitch, on or off for Loop (any non-zero value is on); Play and Stop do not
    // read it.
    float value = 0;
};

struct Sequence {
    const char* name;
    // Counted per channel at clipRate, not in game frames: 11025 at 22050 Hz is 0.5 s, or 30 game
    // frames.
    std::int64_t clipFrames;
    int clipRate;
    int channels;
    std::vector<Step> steps;
    int frames;
};

// The lengths are picked around frame edges. At 44100 Hz, 10 * kFrame + 1 leaves one sample for
// the eleventh advance. The fast loop uses 22050 / 60 * 1.9, about 698 clip frames per advance, so
// its 300-frame clip wraps at least twice in each.
const std::vector<Sequence> kSequences = {
    {"once to its end", 11025, 22050, 1, {{2, Step::Play}}, 50},
    {"ends exactly on a frame's end", 10 * kFrame, 44100, 1, {{0, Step::Play}}, 20},
    {"one sample past a frame's end", 10 * kFrame + 1, 44100, 1, {{0, Step::Play}}, 20},
    {"stereo at 48 kHz", 24000, 48000, 2, {{1, Step::Play}}, 40},
    {"loops until stopped", 6615, 22050, 1, {{0, Step::Loop, 1}, {0, Step::Play}, {70, Step::Stop}}, 80},
    {"a timed stop cuts it short", 44100, 44100, 1, {{3, Step::Play}, {20, Step::Stop}}, 30},
    {"played again while playing starts over",
     11025, 22050, 1, {{0, Step::Play}, {20, Step::Play}}, 70},
    {"stopped, then played", 11025, 22050, 1, {{0, Step::Play}, {10, Step::Stop}, {15, Step::Play}}, 60},
    {"twice as fast", 22050, 22050, 1, {{0, Step::Pitch, 2}, {0, Step::Play}}, 60},
    {"an odd pitch", 7000, 22050, 1, {{0, Step::Pitch, 0.7f}, {0, Step::Play}}, 60},
    {"pitch changed while playing", 22050, 44100, 1, {{0, Step::Play}, {10, Step::Pitch, 3.3f}}, 40},
    {"looping turned off plays the pass out",
     8000, 22050, 1, {{0, Step::Loop, 1}, {0, Step::Play}, {45, Step::Loop, 0}}, 80},
    {"a fast loop wraps inside a frame", 300, 22050, 1, {{0, Step::Loop, 1}, {0, Step::Pitch, 1.9f}, {0, Step::Play}}, 20},
    {"no clip frames plays nothing", 0, 22050, 1, {{0, Step::Play}}, 5},
};

std::unique_ptr<AudioClip> ClipOf(const Sequence& s) {
    // Interleaved, hence the product with the channel count. A constant level will do, because the
    // sequences compare clocks and not sound; zero clip frames give an empty vector.
    std::vector<std::int16_t> samples(static_cast<size_t>(s.clipFrames) * s.channels, 8000);
    return AudioClip::FromSamples(s.name, std::move(samples), s.channels, s.clipRate);
}

void Apply(AudioVoice& voice, const Step& step) {
    switch (step.kind) {
        case Step::Play: voice.play(); break;
        case Step::Stop: voice.stop(); break;
        case Step::Pitch: voice.setPitch(step.value); break;
        case Step::Loop: voice.setLoop(step.value != 0); break;
    }
}

struct Reading {
    bool playing;
    std::int64_t frame;
    // Compares both members exactly, so a one-frame difference in position counts even when both
    // voices play.
    bool operator==(const Reading&) const = default;
};

Reading Read(const AudioVoice& voice, int rate) {
    // The position is in seconds; times the clip's own rate it becomes a clip frame, and rounding
    // removes the floating-point remainder that would upset the exact comparison.
    return {voice.isPlaying(), std::llround(voice.position() * rate)};
}

class QuietClockTest : public LoopbackTest {
protected:
    // Can be open beside the fixture's system because it does not mix.
    AudioSystem quiet;
};

TEST_F(QuietClockTest, SequencesReadAsOnTheMixAtEveryFrame) {
    ASSERT_TRUE(quiet.open(AudioSystem::Mode::Quiet));
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.name);
        auto clip = ClipOf(s);
        // Declared after the clip, so both voices are destroyed before the samples they were given
        // by raw pointer.
        AudioVoice mixed(audio), kept(quiet);
        mixed.setClip(clip.get());
        kept.setClip(clip.get());
        std::ostringstream differences;
        int playedFrames = 0;
        for (int frame = 0; frame < s.frames; ++frame) {
            // Both voices get the frame's steps before either system advances, so a step takes
            // effect at the same output frame on each.
            for (const Step& step : s.steps) {
                if (step.frame != frame) continue;
                Apply(mixed, step);
                Apply(kept, step);
            }
            audio.advance(1.0 / 60);
            quiet.advance(1.0 / 60);
            const Reading a = Read(mixed, s.clipRate), b = Read(kept, s.clipRate);
            // Adds 0 or 1, from the mix's voice alone; the count must stay 0 for the empty clip.
            playedFrames += a.playing;
            // Differences are collected rather than asserted, so one failure lists every frame
            // where the clocks part.
            if (!(a == b))
                differences << " frame " << frame << ": mix " << a.playing << "@" << a.frame << ", quiet "
                            << b.playing << "@" << b.frame << ";";
        }
        EXPECT_EQ(differences.str(), "");
        // Neither system is reopened between sequences, so these are running totals.
        EXPECT_EQ(quiet.renderedFrames(), audio.renderedFrames());
        // The sequence shows something: a sound that plays, and (but for the loop or the
        // empty clip) one that ends within it.
        EXPECT_EQ(playedFrames > 0, s.clipFrames > 0);
    }
}

TEST_F(QuietClockTest, KeepsTimeWithoutMixingAnything) {
    ASSERT_TRUE(quiet.open(AudioSystem::Mode::Quiet));
    EXPECT_TRUE(quiet.isOpen());
    EXPECT_FALSE(quiet.isLoopback());
    auto clip = sineClip(1.0);
    AudioVoice voice(quiet);
    voice.setClip(clip.get());
    voice.play();
    for (int i = 0; i < 30; ++i) quiet.advance(1.0 / 60);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_NEAR(voice.position(), 0.5, 0.001);
    // 30 advances of 735 output frames, counted although nothing was captured.
    EXPECT_EQ(quiet.renderedFrames(), 22050);
    EXPECT_TRUE(quiet.captured().empty());
    quiet.close();
    EXPECT_FALSE(voice.isPlaying()) << "closing stops every voice, as on the mix";
}

// Only one system can mix, so this one runs without the fixture's.
TEST(QuietClockMoveTest, CaptureMovesTheSoundingVoicesOntoTheMix) {
    PrepareOpenAl();
    AudioSystem system;
    ASSERT_TRUE(system.open(AudioSystem::Mode::Quiet));
    auto clip = AudioClip::FromSamples("tone", Sine(1.0, 440.0, 44100), 1, 44100);
    AudioVoice voice(system);
    voice.setClip(clip.get());
    voice.play();
    for (int i = 0; i < 30; ++i) system.advance(1.0 / 60);

    // Switches the open system from quiet to loopback while the voice is half way through its
    // one-second clip; playing state and position must survive.
    system.setCapture(true);
    ASSERT_TRUE(system.isLoopback());
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_NEAR(voice.position(), 0.5, 0.001);
    // One second of advances for the half second left: the voice ends after about 30, and the rest
    // is silence.
    for (int i = 0; i < 60; ++i) system.advance(1.0 / 60);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(system.renderedFrames(), 44100 + 22050) << "the time kept quietly carries on";
    // The capture begins at the move: the clip's second half, then silence.
    const std::vector<std::int16_t>& mix = system.captured();
    // The tone stops 0.5 s into the capture; both windows keep 0.05 s clear of that edge.
    EXPECT_GT(AudioSystem::Rms(mix, 0.0, 0.45), 0.1);
    EXPECT_LT(AudioSystem::Rms(mix, 0.55, 1.0), 1e-4);
}

}  // namespace
}  // namespace audiotest
