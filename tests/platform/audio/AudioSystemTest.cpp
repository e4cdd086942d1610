#include "AudioTestFixture.h"

#include "platform/audio/AudioVoice.h"
#include "platform/base/Files.h"

#include <SDL.h>

#include <cstring>

using engine::AudioClip;
using engine::AudioSystem;
using engine::AudioVoice;
using engine::LogLevel;

namespace audiotest {
namespace {

class AudioSystemTest : public LoopbackTest {};

TEST_F(AudioSystemTest, StepsOfGameTimeRenderExactlyTheirFrames) {
    struct Case { int steps; double step; std::int64_t frames; };
    // Frames are the total time at 44100 a second: 1000 steps of 1/144 s give 306250. Dropping the
    // fraction at each step would give only 306000.
    const Case cases[] = {
        {300, 1.0 / 60.0, 220500},   // 5 s at 60 frames a second
        {1000, 1.0 / 144.0, 306250},  // 306.25 frames a step: the quarters carry over
        {7, 1.0 / 30.0, 10290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const std::int64_t before = audio.renderedFrames();
        const size_t capturedBefore = audio.captured().size();
        for (int i = 0; i < c.steps; ++i) audio.advance(c.step);
        EXPECT_EQ(audio.renderedFrames() - before, c.frames);
        // The capture is interleaved stereo, two samples to a frame.
        EXPECT_EQ(audio.captured().size() - capturedBefore, static_cast<size_t>(c.frames) * 2);
    }
    const std::int64_t before = audio.renderedFrames();
    audio.setCapture(false);
    // Negative and NaN steps must render nothing and leave the frame count as it was.
    audio.advance(-1.0);
    audio.advance(std::nan(""));
    EXPECT_EQ(audio.renderedFrames(), before);
    audio.advance(0.5);
    EXPECT_EQ(audio.renderedFrames(), before + 22050) << "rendering goes on without capture";
    // Capture was on from the first frame, so its size still matches the count taken before it was
    // switched off.
    EXPECT_EQ(audio.captured().size(), static_cast<size_t>(before) * 2);
}

TEST_F(AudioSystemTest, WritesTheCaptureAsSixteenBitStereoWav) {
    auto clip = sineClip(1.0);
    AudioVoice voice(audio);
    voice.setClip(clip.get());
    voice.play();
    run(0.75);
    const std::string path = file("capture.wav");
    ASSERT_TRUE(audio.writeWav(path));

    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    ASSERT_TRUE(SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) << SDL_GetError();
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, 2);
    EXPECT_EQ(spec.freq, 44100);
    ASSERT_EQ(bytes, 0.75 * 44100 * 2 * 2);
    EXPECT_EQ(std::memcmp(data, audio.captured().data(), bytes), 0);
    SDL_FreeWAV(data);

    LogCollector log;
    EXPECT_FALSE(audio.writeWav(file("no-such-folder/capture.wav")));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("no-such-folder/capture.wav"), std::string::npos);
}

TEST_F(AudioSystemTest, ClipsLoadFromWavAndBadFilesGiveSilentEmptyClips) {
    ASSERT_TRUE(engine::WavFile::Write(file("mono.wav"), Sine(0.5, 440, 22050, 1), 1, 22050));
    ASSERT_TRUE(engine::WavFile::Write(file("stereo.wav"), Sine(0.25, 440, 48000, 2), 2, 48000));
    ASSERT_TRUE(engine::WavFile::Write(file("quad.wav"), Sine(0.2, 440, 44100, 4), 4, 44100));
    ASSERT_TRUE(engine::Files::WriteText(file("noise.wav"), "RIFF but not really a wave file"));
    ASSERT_TRUE(engine::Files::WriteText(file("noise.ogg"), "OggS but not really vorbis"));
    struct Case { const char* name; int channels, rate; double length; };
    const Case cases[] = {
        {"mono.wav", 1, 22050, 0.5},
        {"stereo.wav", 2, 48000, 0.25},
        {"quad.wav", 2, 44100, 0.2},  // mixed down to stereo
        {"missing.wav", 0, 0, 0},
        {"noise.wav", 0, 0, 0},
        {"noise.ogg", 0, 0, 0},
        {"missing.ogg", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCollector log;
        auto clip = AudioClip::Load(file(c.name));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_NEAR(clip->length(), c.length, 1e-9);
        const bool bad = c.channels == 0;
        EXPECT_EQ(clip->empty(), bad);
        EXPECT_FALSE(clip->holdsSamples()) << "opening reads the length, not the samples";
        ASSERT_EQ(log.lines().size(), bad ? 1u : 0u);
        if (bad) {
            EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
            EXPECT_NE(log.lines()[0].text.find(file(c.name)), std::string::npos) << log.lines()[0].text;
        }
        AudioVoice voice(audio);
        voice.setClip(clip.get());
        const double start = now();
        voice.play();
        run(0.15);
        EXPECT_EQ(voice.isPlaying(), !bad);
        EXPECT_EQ(loudness(start, now()) > kHeard, !bad);
        EXPECT_FALSE(clip->holdsSamples()) << "the AL buffer holds them, not the clip";
        voice.stop();
        EXPECT_EQ(log.lines().size(), bad ? 1u : 0u);
    }
}

// Without the fixture's open system: only one system may hold the AL context.
TEST(AudioSystemDeviceTest, WithoutADeviceItRunsSilentAndSecondSystemsAreRefused) {
    PrepareOpenAl();
    LogCollector log;
    AudioSystem silent;
    EXPECT_FALSE(silent.open(AudioSystem::Mode::Device));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "no audio device; running silent");

    auto clip = AudioClip::FromSamples("tone", Sine(0.5, 440, 44100), 1, 44100);
    AudioVoice voice(silent);
    voice.setClip(clip.get());
    voice.play();
    silent.setCapture(true);
    silent.advance(0.5);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(voice.position(), 0.0);
    EXPECT_TRUE(silent.captured().empty());
    EXPECT_EQ(log.lines().size(), 1u);

    AudioSystem first, second;
    ASSERT_TRUE(first.open(AudioSystem::Mode::Loopback));
    EXPECT_FALSE(second.open(AudioSystem::Mode::Loopback));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    first.close();
    EXPECT_TRUE(second.open(AudioSystem::Mode::Loopback));
}

// A window's device opens on a thread of its own: till its answer is taken the voices keep
// time quietly; with no device (as here) they go on so, and a capture still moves them onto
// the loopback mix, asked before the answer or after it.
TEST(AudioSystemDeviceTest, ADeviceOpenedAsideKeepsQuietTimeTillItsAnswer) {
    PrepareOpenAl();
    auto clip = AudioClip::FromSamples("tone", Sine(1.0, 440, 44100), 1, 44100);
    for (bool captureFirst : {false, true}) {
        SCOPED_TRACE(captureFirst ? "capture before the answer" : "capture after the answer");
        LogCollector log;
        AudioSystem audio;
        audio.openDeviceAside();
        AudioVoice voice(audio);
        voice.setClip(clip.get());
        voice.setLoop(true);
        voice.play();
        auto run = [&audio](int frames) {
            for (int i = 0; i < frames; ++i) audio.advance(1.0 / 60);
        };
        run(30);
        EXPECT_TRUE(voice.isPlaying());
        EXPECT_NEAR(voice.position(), 0.5, 1e-3);
        if (captureFirst) audio.setCapture(true);
        for (int tries = 0; audio.openingAside() && tries < 2000; ++tries) {
            audio.takeOpenedDevice();
            SDL_Delay(5);
        }
        ASSERT_FALSE(audio.openingAside()) << "the opening thread never answered";
        EXPECT_EQ(audio.isLoopback(), captureFirst);
        EXPECT_EQ(audio.isQuiet(), !captureFirst);
        ASSERT_EQ(log.lines().size(), captureFirst ? 0u : 1u);
        if (!captureFirst) {
            EXPECT_EQ(log.lines()[0].text, "no audio device; running silent");
        }
        run(60);  // a second more of the looping second
        EXPECT_TRUE(voice.isPlaying());
        EXPECT_NEAR(voice.position(), 0.5, 2e-3);
        if (!captureFirst) audio.setCapture(true);
        const size_t from = audio.captured().size();
        run(15);
        std::vector<std::int16_t> heard(audio.captured().begin() + static_cast<long>(from), audio.captured().end());
        EXPECT_GT(AudioSystem::Rms(heard, 0, 0.25), 0.1) << "the voice sounds on the mix";
    }
}

}  // namespace
}  // namespace audiotest
