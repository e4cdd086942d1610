/*
 * Feeds a long clip to an AL source through a small set of buffers that go round: start() fills
 * and queues them, pump() takes off the played ones and has fill() load each with the next piece.
 * queued_ mirrors the source's queue entry for entry, and readAt_ follows the reader through the
 * clip. A null reader_ means there is nothing more to read, which is how a finished clip is told
 * from a queue that ran dry.
 */
#include "platform/audio/VoiceStream.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"

#include <AL/al.h>

#include <algorithm>

namespace engine {

VoiceStream::VoiceStream() = default;

VoiceStream::~VoiceStream() {
    // The buffers are generated together, so the first one stands for the whole set.
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_.data());
}

void VoiceStream::forget() {
    buffers_.fill(0);
    queued_.clear();
    reader_.reset();
}

void VoiceStream::clearQueue(unsigned source) {
    // AL rejects a buffer change on a playing source, so the stop comes first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // unqueues every buffer, played or not
    queued_.clear();
}

void VoiceStream::start(unsigned source, const AudioClip& clip, std::int64_t frame, bool loop) {
    clearQueue(source);
    if (!buffers_[0]) alGenBuffers(kBuffers, buffers_.data());
    clip_ = &clip;
    // Held to the clip's last frame: 150 in a clip of 100 frames becomes 99, and an empty clip
    // gives 0.
    frame = std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(clip.frameCount() - 1, 0));
    reader_ = clip.openStream(frame);
    readAt_ = frame;
    // A short clip leaves buffers unused: 20000 frames without looping make pieces of 11025 and
    // 8975, and the third fill gives false.
    for (unsigned buffer : buffers_)
        if (!fill(source, buffer, loop)) break;
    if (!queued_.empty()) alSourcePlay(source);
}

// Loads one piece and queues it, wrapping inside the piece when looping. With a clip of 15000
// frames and readAt_ at 11025, it reads the last 3975 frames, restarts, then reads 7050 from the
// beginning.
bool VoiceStream::fill(unsigned source, unsigned buffer, bool loop) {
    if (!reader_ || !clip_) return false;
    const int channels = clip_->channels();
    scratch_.resize(static_cast<size_t>(kBufferFrames) * channels);
    const std::int64_t start = readAt_;
    size_t got = 0;
    while (got < static_cast<size_t>(kBufferFrames)) {
        // Never past the length the clip's clock goes by.
        const size_t want = static_cast<size_t>(std::min<std::int64_t>(kBufferFrames - got, clip_->frameCount() - readAt_));
        const size_t n = want ? reader_->read(scratch_.data() + got * channels, want) : 0;
        got += n;
        readAt_ += static_cast<std::int64_t>(n);
        // A read that comes up short counts as the end of the clip, just like reaching its frame
        // count.
        if (n == want && readAt_ < clip_->frameCount()) continue;
        if (!loop) {
            reader_.reset();  // the clip ends in this piece
            break;
        }
        readAt_ = 0;
        if (!reader_->restart()) {
            reader_.reset();
            break;
        }
    }
    if (got == 0) return false;
    const ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, scratch_.data(), static_cast<ALsizei>(got * channels * sizeof(std::int16_t)),
                 clip_->sampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    queued_.push_back({start});
    return true;
}

void VoiceStream::pump(unsigned source, bool loop) {
    if (queued_.empty()) return;
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    // A voice whose clip has ended keeps its last pieces queued: it reads as stopped.
    if (!reader_ && played == static_cast<ALint>(queued_.size())) return;
    // Played pieces leave the queue before the restart below, since AL plays a stopped queue from
    // its first buffer and would repeat them.
    for (ALint i = 0; i < played; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        queued_.pop_front();
        if (!fill(source, buffer, loop) && queued_.empty()) return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && !queued_.empty()) alSourcePlay(source);  // it ran dry
}

void VoiceStream::stop(unsigned source) {
    clearQueue(source);
    reader_.reset();
}

bool VoiceStream::playing(unsigned source) const {
    if (queued_.empty()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Stopped with more of the clip to read is a queue run dry, not the end.
    return state == AL_PLAYING || (state == AL_STOPPED && reader_ != nullptr);
}

std::int64_t VoiceStream::frame(unsigned source) const {
    if (queued_.empty() || !clip_ || clip_->frameCount() <= 0) return 0;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    // AL counts the offset from the start of the oldest queued buffer, and a piece may wrap: start
    // 11025 plus offset 5000 in a clip of 15000 frames is frame 1025.
    return (queued_.front().start + offset) % clip_->frameCount();
}

}  // namespace engine
