#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "SoundBuffer.h"

namespace synth {

// What a WAV file holds, as read back: its format fields and the samples.
struct WavContents {
    int formatTag = 0;  // 1 = integer PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    SoundBuffer sound;
};

// 16-bit PCM at kSampleRate; samples are rounded and clamped to the 16-bit range.
std::vector<std::uint8_t> encodeWav(const SoundBuffer& sound);
// Throws std::runtime_error on a malformed or truncated file.
WavContents decodeWav(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);
// Writes beside the target and renames, so a failed run leaves no half file.
void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace synth
