// A long clip plays a piece at a time, and nothing of it differs from the clip played whole
// from one buffer: the mix sample for sample, "is playing" and the position at every frame,
// through its end, a loop over the end, a stop and a play again, and a carry-on from a
// quiet clock onto the mix; for 16-bit WAV and for Ogg Vorbis.
#include "AudioTestFixture.h"

#include "platform/audio/AudioVoice.h"
#include "support/TempFolder.h"

#include <cstdlib>

using engine::AudioClip;
using engine::AudioSystem;
using engine::AudioVoice;

namespace audiotest {
namespace {

// 1.3 s of stereo rising tones, a different one on each side, so that a piece out of place
// changes the mix.
std::vector<std::int16_t> Chirps(int rate) {
    const int frames = rate * 13 / 10;
    std::vector<std::int16_t> s(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        s[size_t(i) * 2] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * (200 + 300 * t) * t));
        s[size_t(i) * 2 + 1] = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * (500 + 700 * t) * t));
    }
    return s;
}

struct Heard {
    std::vector<std::int16_t> mix;
    std::vector<bool> playing;      // at each frame of the game
    std::vector<double> positions;  // the same
};

// The same script, on a new system each time, with the clip loaded anew (whether it
// streams is read when it plays).
Heard Play(const std::string& path, double streamAbove) {
    TestContext test("voice-stream");  // the setting goes with it
    AudioClip::SetStreamAboveSeconds(streamAbove);
    Heard h;
    auto clip = AudioClip::Load(path);
    EXPECT_EQ(clip->streams(), streamAbove < 1);
    AudioSystem audio;
    EXPECT_TRUE(audio.open(AudioSystem::Mode::Quiet));
    AudioVoice voice(audio);
    voice.setClip(clip.get());
    auto run = [&](double seconds) {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) {
            audio.advance(1.0 / 60);
            h.playing.push_back(voice.isPlaying());
            h.positions.push_back(voice.position());
        }
    };
    voice.play();
    run(0.4);
    audio.setCapture(true);  // onto the mix, carrying on from the quiet clock
    run(1.1);                // past the end
    voice.setLoop(true);
    voice.play();
    run(3.0);  // over the end twice
    voice.stop();
    run(0.2);
    voice.play();
    run(0.5);
    h.mix = audio.captured();
    return h;
}

void ExpectTheSame(const Heard& whole, const Heard& streamed) {
    ASSERT_EQ(whole.mix.size(), streamed.mix.size());
    // The mixer fades a whole clip in over its first 20 ms when it starts part way into it
    // (the carry-on from the clock, where the capture begins); a stream starts at the
    // beginning of its first piece, so it does not. From then on, not a sample differs.
    const size_t faded = AudioSystem::kSampleRate / 50 * 2;
    size_t differ = 0;
    for (size_t i = faded; i < whole.mix.size(); ++i) differ += whole.mix[i] != streamed.mix[i];
    EXPECT_EQ(differ, 0u) << "samples differ of " << whole.mix.size();
    EXPECT_GT(AudioSystem::Rms(streamed.mix, 0.1, 0.5), 0.1) << "it sounds";
    EXPECT_EQ(whole.playing, streamed.playing);
    ASSERT_EQ(whole.positions.size(), streamed.positions.size());
    for (size_t i = 0; i < whole.positions.size(); ++i)
        ASSERT_NEAR(whole.positions[i], streamed.positions[i], 1e-6) << "frame " << i;
    EXPECT_FALSE(streamed.playing[0.4 * 60 + 1.0 * 60]) << "ended once";
    EXPECT_TRUE(streamed.playing.back());
}

// Each run opens a system of its own: only one may hold the AL context.
TEST(VoiceStream, SixteenBitWavMixesAsTheWholeClip) {
    PrepareOpenAl();
    TempFolder dir("stream");
    ASSERT_TRUE(engine::WavFile::Write(dir / "chirps.wav", Chirps(44100), 2, 44100));
    ExpectTheSame(Play(dir / "chirps.wav", 1e9), Play(dir / "chirps.wav", 0.5));
}

TEST(VoiceStream, OggVorbisMixesAsTheWholeClip) {
    PrepareOpenAl();
    TempFolder dir("stream");
    ASSERT_TRUE(engine::WavFile::Write(dir / "chirps.wav", Chirps(44100), 2, 44100));
    const std::string encode = "oggenc -Q -q 3 -o '" + (dir / "chirps.ogg") + "' '" + (dir / "chirps.wav") + "'";
    ASSERT_EQ(std::system(encode.c_str()), 0) << "oggenc (vorbis-tools) makes the test's file";
    ExpectTheSame(Play(dir / "chirps.ogg", 1e9), Play(dir / "chirps.ogg", 0.5));
}

}  // namespace
}  // namespace audiotest
