#pragma once
// Real OpenAL Soft on its loopback device, capturing the mix, with the log collected.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace audiotest {

// Before the first ALC call, which is when OpenAL Soft reads them: no user or system
// config, and a driver list with no default device, so the silent path is what runs
// on every machine.
inline void PrepareOpenAl() {
    setenv("ALSOFT_CONF", "/dev/null", 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

using LogCollector = LogCapture;

// A mono or stereo sine of the given length, samples at half full scale.
inline std::vector<std::int16_t> Sine(double seconds, double hz, int rate, int channels = 1) {
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
    std::vector<std::int16_t> s(frames * channels);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * channels + c] = static_cast<std::int16_t>(std::lround(16384.0 * std::sin(2.0 * M_PI * hz * i / rate)));
    return s;
}

class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareOpenAl();
        dir = test.folder.path();
        ASSERT_TRUE(audio.open(engine::AudioSystem::Mode::Loopback));
        audio.setCapture(true);
    }

    std::string file(const std::string& name) const { return (dir / name).string(); }

    // Writes a sine WAV and loads it back through the clip loader.
    std::unique_ptr<engine::AudioClip> sineClip(double seconds, int rate = 22050, int channels = 1) {
        std::string path = file("sine" + std::to_string(++clipCount) + ".wav");
        EXPECT_TRUE(engine::WavFile::Write(path, Sine(seconds, 440.0, rate, channels), channels, rate));
        return engine::AudioClip::Load(path);
    }

    // Renders in frame-sized steps, as the game loop does.
    void run(double seconds, double frame = 1.0 / 60.0) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) audio.advance(frame);
    }
    double now() const { return static_cast<double>(audio.renderedFrames()) / engine::AudioSystem::kSampleRate; }
    double loudness(double from, double to) const { return engine::AudioSystem::Rms(audio.captured(), from, to); }

    // A tone at half scale has an RMS near 0.35. Silence is the dither of the 16-bit
    // mix, one step either way (RMS about 1.5e-5), under -80 dB of full scale.
    static constexpr double kHeard = 0.1;
    static constexpr double kSilent = 1e-4;

    TestContext test{"audio"};  // first: what the test sets goes with it
    std::filesystem::path dir;
    engine::AudioSystem audio;
    int clipCount = 0;
};

}  // namespace audiotest
