#pragma once
// The AL side of a voice playing a long clip a piece at a time: a few AL buffers queued on
// the voice's source, each refilled from the file (AudioStream) once the mix has played
// it, with the loop wrapping inside a piece, so that at most about a second of the clip is
// in memory. The audio system tops the queue up every frame, and between the chunks of a
// loopback mix; a source that ran dry is started again.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioStream;

class VoiceStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kBufferFrames = 11025;  // a quarter of a second at 44.1 kHz

    VoiceStream();
    ~VoiceStream();  // frees its AL buffers: the voice's context must still be current
    VoiceStream(const VoiceStream&) = delete;
    VoiceStream& operator=(const VoiceStream&) = delete;

    // From `frame` of the clip on the (stopped or playing) source.
    void start(unsigned source, const AudioClip& clip, std::int64_t frame, bool loop);
    // Refills what the mix has played; `loop` as the voice has it now.
    void pump(unsigned source, bool loop);
    void stop(unsigned source);
    // Playing, or only run dry until the next pump.
    bool playing(unsigned source) const;
    // The clip frame the mix is at.
    std::int64_t frame(unsigned source) const;
    // The AL context has gone with its buffers: nothing to free.
    void forget();

private:
    struct Piece {
        std::int64_t start;  // the clip frame of its first sample
    };
    bool fill(unsigned source, unsigned buffer, bool loop);
    void clearQueue(unsigned source);

    const AudioClip* clip_ = nullptr;
    std::unique_ptr<AudioStream> reader_;
    std::int64_t readAt_ = 0;  // the clip frame the reader is at
    std::array<unsigned, kBuffers> buffers_{};
    std::deque<Piece> queued_;  // on the source, played or not, oldest first
    std::vector<std::int16_t> scratch_;
};

}  // namespace engine
