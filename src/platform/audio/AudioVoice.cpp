/*
 * Runs one voice on whichever back end the system offers: an AL source with the clip's buffer
 * bound, the same source fed by a VoiceStream for long clips, or a VoiceClock on a quiet system.
 * Whether source_ is set decides between AL and the clock, and streams() splits the AL side again.
 * Settings go into members first and reach AL only when a source exists, so acquireSource() can
 * put them all onto a new source later. The clip, mixer and system are held as plain pointers,
 * cleared through detachClip(), detachOutput() and onSystemGone().
 */
#include "platform/audio/AudioVoice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/VoiceStream.h"
#include "platform/base/Log.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

AudioVoice::AudioVoice(AudioSystem& system) : system_(&system) {
    system_->addVoice(*this);
}

AudioVoice::~AudioVoice() {
    if (system_) system_->removeVoice(*this);
}

void AudioVoice::acquireSource() {
    if (source_ || !system_ || !system_->isMixing()) return;
    // Clears an error left by earlier calls, so the check below sees only what alGenSources did.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("audio: no AL source left; the voice stays silent");
        return;
    }
    source_ = id;
    // A flat 2D mix: sources sit on the listener and distance changes nothing.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // AL caps a source's gain at 1 by default, which would cut a group gain above that; the cap
    // moves up to the mixer's own maximum.
    alSourcef(source_, AL_MAX_GAIN, AudioMixer::DbToGain(AudioMixer::kMaxDb));
    alSourcef(source_, AL_PITCH, pitch_);
    applyLoop();
    if (clip_) alSourcei(source_, AL_BUFFER, static_cast<ALint>(system_->bufferOf(*clip_)));
    refreshGain();
}

// A streaming source never loops by itself: its loop is in the pieces it is given.
void AudioVoice::applyLoop() {
    // A looping AL source never reports its buffers as processed, so with this on a streaming
    // source the pump would find nothing to refill.
    if (source_) alSourcei(source_, AL_LOOPING, loop_ && !streams() ? AL_TRUE : AL_FALSE);
}

bool AudioVoice::streams() const { return source_ && clip_ && clip_->streams(); }

void AudioVoice::pump() {
    if (stream_ && streams()) stream_->pump(source_, loop_);
}

void AudioVoice::releaseSource() {
    if (!source_) return;
    // The queue comes off the source before the stream is destroyed, because AL refuses to delete
    // buffers still attached to a source.
    if (stream_) stream_->stop(source_);
    stream_.reset();
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    source_ = 0;
}

void AudioVoice::detachClip() {
    if (source_) {
        if (stream_) stream_->stop(source_);
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
    }
    clock_.stop();
    clip_ = nullptr;
}

void AudioVoice::detachOutput() {
    mixer_ = nullptr;
    group_ = -1;
    refreshGain();
}

void AudioVoice::onSystemGone() {
    // Must come before the reset: the stream's destructor would otherwise delete AL buffers that
    // went with the context.
    if (stream_) stream_->forget();
    stream_.reset();
    source_ = 0;  // the system has already deleted it
    system_ = nullptr;
    clock_.stop();
}

void AudioVoice::setClip(const AudioClip* clip) {
    // Setting the same clip again changes nothing, so a playing voice plays on.
    if (clip == clip_) return;
    detachClip();
    clip_ = clip;
    if (!clip_ || !system_) return;
    unsigned buffer = system_->bufferOf(*clip_);
    if (!source_) return;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    // Looping on the source depends on whether the clip streams, so a new clip means working it
    // out again.
    applyLoop();
}

void AudioVoice::setVolume(float volume) {
    // std::clamp hands a NaN back unchanged, so it is turned away here and the old volume stays.
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    refreshGain();
}

void AudioVoice::setPitch(float pitch) {
    if (std::isnan(pitch)) return;
    pitch_ = std::clamp(pitch, 0.01f, 100.0f);
    if (source_) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::setLoop(bool loop) {
    loop_ = loop;
    applyLoop();
}

bool AudioVoice::setOutput(AudioMixer* mixer, std::string_view group) {
    if (!mixer) {
        detachOutput();
        return true;
    }
    // Looked up before anything is stored, so an unknown group leaves the previous routing in
    // place.
    int g = mixer->findGroup(group);
    if (g < 0) {
        Log::Error("audio mixer " + mixer->name() + ": no group \"" + std::string(group) + "\"");
        return false;
    }
    mixer_ = mixer;
    group_ = g;
    if (system_) system_->listenTo(*mixer);
    refreshGain();
    return true;
}

float AudioVoice::effectiveGain() const {
    return volume_ * (mixer_ ? mixer_->groupGain(group_) : 1.0f);
}

void AudioVoice::refreshGain() {
    if (source_) alSourcef(source_, AL_GAIN, effectiveGain());
}

void AudioVoice::play() {
    if (!clip_ || clip_->empty()) return;
    if (streams()) {
        playFrom(0);
    } else if (source_) {
        // Rewinding first makes a playing voice start over rather than carry on.
        alSourceRewind(source_);
        alSourcePlay(source_);
    } else if (system_ && system_->isQuiet()) {
        clock_.start();
    }
}

void AudioVoice::playFrom(std::int64_t frame) {
    // Needs a source: the clock is never started from here.
    if (!source_ || !clip_ || clip_->empty()) return;
    if (streams()) {
        if (!stream_) stream_ = std::make_unique<VoiceStream>();
        applyLoop();  // the clip may have become long enough to stream since it was set
        stream_->start(source_, *clip_, frame, loop_);
        return;
    }
    // An offset set while stopped is where the next play begins.
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
    alSourcePlay(source_);
}

void AudioVoice::stop() {
    if (stream_ && source_) stream_->stop(source_);
    if (source_) alSourceStop(source_);
    clock_.stop();
}

bool AudioVoice::isPlaying() const {
    if (!source_) return clock_.playing();
    // Asks the stream rather than the source, whose state also reads stopped when the queue has
    // merely run dry.
    if (streams()) return stream_ && stream_->playing(source_);
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

double AudioVoice::position() const {
    if (!clip_ || clip_->sampleRate() <= 0) return 0.0;
    if (!source_) return static_cast<double>(clock_.frame()) / clip_->sampleRate();
    // isPlaying() is true for a streaming clip only when stream_ exists, which makes the
    // dereference valid.
    if (streams()) return isPlaying() ? static_cast<double>(stream_->frame(source_)) / clip_->sampleRate() : 0.0;
    ALint frame = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &frame);
    return static_cast<double>(frame) / clip_->sampleRate();
}

}  // namespace engine
