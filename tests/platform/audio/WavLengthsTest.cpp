// A WAV file whose chunks claim more than it holds: the game's full reader is given the
// lengths the file can back, and plays what the file has (a 274-byte file once claimed 2.9 GB).
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "support/TempFolder.h"

namespace {

std::vector<std::uint8_t> Header(std::uint32_t riff, std::uint32_t data, int samples) {
    std::vector<std::uint8_t> b;
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i])); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { b.push_back(v & 0xff); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    tag("RIFF"); u32(riff); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(44100); u32(88200); u16(2); u16(16);
    tag("data"); u32(data);
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(i * 100));
    return b;
}

std::uint32_t At(const std::vector<std::uint8_t>& b, std::size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (std::uint32_t(b[i + 3]) << 24);
}

TEST(WavLengths, ChunksAreCutToTheFileAndTheClipPlaysWhatItHas) {
    const std::vector<std::uint8_t> claims = Header(0xabab297c, 0xabab2958, 115);
    const std::vector<std::uint8_t> fitted = engine::WavFile::WithLengthsThatFit(claims);
    ASSERT_EQ(fitted.size(), claims.size());
    EXPECT_EQ(At(fitted, 4), claims.size() - 8);
    EXPECT_EQ(At(fitted, 40), 230u) << "the data chunk: the 115 samples there";
    EXPECT_EQ(engine::WavFile::WithLengthsThatFit(Header(36 + 230, 230, 115)), Header(36 + 230, 230, 115)) << "a sound file unchanged";
    // Without the RIFF header, which the full reader does without too.
    const std::vector<std::uint8_t> bare(claims.begin() + 8, claims.end());
    EXPECT_EQ(At(engine::WavFile::WithLengthsThatFit(bare), 32), 230u);

    TempFolder dir("wav-lengths");
    std::ofstream(dir / "short.wav", std::ios::binary).write(reinterpret_cast<const char*>(claims.data()), std::streamsize(claims.size()));
    std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Load(dir / "short.wav");
    ASSERT_EQ(clip->samples().size(), 115u);
    EXPECT_EQ(clip->samples()[2], 200);
}

}  // namespace
