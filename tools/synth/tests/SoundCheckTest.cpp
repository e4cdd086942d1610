/*
 * Runs generated sine waves through the WAV encoder and decoder, then checks either the verdict of
 * checkSound or the decoded data itself. Each faulty sound is built to break one rule while
 * keeping the others, and damaged files must be refused by the decoder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Shaping.h"
#include "SoundCheck.h"
#include "WavFile.h"

using namespace synth;

namespace {

const SoundSpec kLoop{"Loop.wav", nullptr, true, 2, 1.0, 3.0, -3.0};
const SoundSpec kShot{"Shot.wav", nullptr, false, 1, 0.05, 0.5, -3.0};

SoundBuffer sine(int channels, double seconds, double hz, double amplitude, bool fadeEnd = false) {
    std::vector<float> mono(framesFor(seconds));
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = float(amplitude * std::sin(2.0 * std::numbers::pi * hz * double(i) / kSampleRate));
    // Without the fade the sine stops wherever its cycle happens to be, which is how the cut-off
    // case is made.
    if (fadeEnd) fadeOutTail(mono, 0.02);
    SoundBuffer sound(channels, mono.size());
    sound.mixWrapped(mono, 0, 1.0f);
    return sound;
}

struct CheckCase {
    const char* name;
    const SoundSpec* spec;
    SoundBuffer sound;
    const char* expectedProblem;  // nullptr: the sound is clean
};

} // namespace

// The frequencies are chosen so that faults stay apart. At 440.3 Hz, 2 s hold 880.6 cycles, so the
// loop ends near -0.29 and jumps to 0. The short loop uses 442 Hz because 0.5 s then holds exactly
// 221 cycles and its seam stays smooth. The cut one-shot ends after 87.4 cycles, near 0.29.
TEST(SoundCheck, FlagsEachFaultAndOnlyThatFault) {
    // 441 Hz fits a whole number of cycles into 2 s, so that loop joins cleanly.
    const CheckCase cases[] = {
        {"clean loop", &kLoop, sine(2, 2.0, 441.0, 0.5), nullptr},
        {"clean one-shot", &kShot, sine(1, 0.2, 440.0, 0.5, true), nullptr},
        {"loop cut mid-cycle", &kLoop, sine(2, 2.0, 440.3, 0.5), "seam"},
        {"full-scale peak", &kLoop, sine(2, 2.0, 441.0, 1.0), "peak"},
        {"too short", &kLoop, sine(2, 0.5, 442.0, 0.5), "length"},
        {"mono music", &kLoop, sine(1, 2.0, 441.0, 0.5), "channels"},
        {"silence", &kLoop, SoundBuffer(2, framesFor(2.0)), "silent"},
        {"one-shot cut off", &kShot, sine(1, 0.2, 437.0, 0.5), "ends with a click"},
    };
    for (const CheckCase& c : cases) {
        // The round trip gives the check 16-bit samples and format fields, as it would get from a
        // file.
        const auto problems = checkSound(*c.spec, decodeWav(encodeWav(c.sound)));
        if (!c.expectedProblem) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
            continue;
        }
        // Exactly one problem shows that no other rule fired, and the assertion also guards the
        // index below.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems[0].find(c.expectedProblem), std::string::npos) << c.name << ": " << problems[0];
    }
}

TEST(WavFile, RoundTripKeepsFormatAndSamples) {
    const SoundBuffer sound = sine(2, 0.1, 1000.0, 0.7);
    const WavContents wav = decodeWav(encodeWav(sound));
    EXPECT_EQ(wav.formatTag, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.sampleRate, kSampleRate);
    EXPECT_EQ(wav.channels, 2);
    ASSERT_EQ(wav.sound.samples().size(), sound.samples().size());
    // Rounding to 16 bits moves a sample by at most half a step, so one full step is enough
    // tolerance.
    for (std::size_t i = 0; i < sound.samples().size(); ++i)
        ASSERT_NEAR(wav.sound.samples()[i], sound.samples()[i], 1.0 / 32767.0) << i;
}

TEST(WavFile, RejectsDamagedFiles) {
    const std::vector<std::uint8_t> good = encodeWav(sine(1, 0.05, 1000.0, 0.5));
    struct Damage {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Damage> damaged = {{"truncated data", good}, {"not RIFF", good}, {"8-bit", good}};
    // Keeps the 44-byte header and 56 bytes of samples, while the data chunk still announces its
    // full size.
    damaged[0].bytes.resize(100);
    damaged[1].bytes[0] = 'X';
    // Offset 34 is the 12-byte file header, the 8-byte chunk header and 14 bytes into the format
    // body.
    damaged[2].bytes[34] = 8;  // bits per sample
    for (const Damage& d : damaged) EXPECT_THROW(decodeWav(d.bytes), std::runtime_error) << d.name;
}
