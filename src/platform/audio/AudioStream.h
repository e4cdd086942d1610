#pragma once
// A sound file read a piece at a time, as 16-bit frames (interleaved when stereo): what a
// voice plays of a long clip, so that the clip's samples are never all in memory. Reads
// 16-bit PCM WAV as it is in the file, and Ogg Vorbis through stb_vorbis.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioStream {
public:
    virtual ~AudioStream() = default;
    // Whether the file's samples can be read this way (WAV only as 16-bit PCM).
    static bool CanStream(const std::string& path);
    // Reading from `frame` on; nothing when the file cannot be read now (one error line).
    static std::unique_ptr<AudioStream> Open(const std::string& path, int channels, std::int64_t frame);
    // Up to `frames` frames into `out`; fewer only where the file ends.
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;
};

}  // namespace engine
