#pragma once
// Writes 16-bit PCM WAV files: captures of the mix and generated sounds.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WavFile {
public:
    // `samples` are interleaved when `channels` > 1. Logs one error line naming the
    // file and returns false when it cannot be written.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples,
                      int channels, int sampleRate);
};

}  // namespace engine
