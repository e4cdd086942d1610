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
    // Where a clip's file keeps its samples, as its header said when the clip was loaded.
    struct Source {
        std::string path;
        bool vorbis = false;
        std::int64_t dataOffset = 0;  // a WAV file's first sample byte
        std::int64_t frames = 0;
        int channels = 0;
    };

    virtual ~AudioStream() = default;
    // Reading from `frame` on; nothing when the file cannot be read now (one error line).
    static std::unique_ptr<AudioStream> Open(const Source& source, std::int64_t frame);
    // Up to `frames` frames into `out`; fewer only where the file ends.
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;
    // Back to the first frame, for a loop's next round; false when the file fails.
    virtual bool restart() = 0;
};

}  // namespace engine
