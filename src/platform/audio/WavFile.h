#pragma once
// Writes 16-bit PCM WAV files (captures of the mix and generated sounds) and reads the
// length and format of PCM or float WAV files without their samples.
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

    struct Info {
        std::int64_t frames = 0;
        int channels = 0;  // of the clip made from it: at most 2
        int sampleRate = 0;
        // Where the samples start in the file, and whether they are 16-bit integers in
        // the file's own channel count of 1 or 2, so that a stream can read them as they are.
        std::int64_t dataOffset = 0;
        bool plain16 = false;
    };
    // From the header alone; false for anything but plain PCM or float samples (the
    // full reader then has its say).
    static bool ReadInfo(const std::string& path, Info& info);
    // The file's bytes with each chunk's length cut to what the file holds after it: a
    // chunk that claims gigabytes in a small file would have the full reader ask for them
    // before it finds the file short. Bytes that are not a WAVE come back as they are.
    static std::vector<std::uint8_t> WithLengthsThatFit(std::vector<std::uint8_t> bytes);
};

}  // namespace engine
