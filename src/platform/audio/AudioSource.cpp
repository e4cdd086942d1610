/*
 * Keeps a source's settings on the component and passes them to an AudioVoice once there is one.
 * The first Play makes the voice and hands it all the settings; from then on a setter changes both
 * the field and the voice. Until then setters only store, Stop does nothing and the time reads 0.
 * Disabling stops the sound but keeps the voice, while destroying the object frees it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/base/Log.h"
#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.field("clip", &AudioSource::clip_)
     .field("volume", &AudioSource::volume_)
     .field("pitch", &AudioSource::pitch_)
     .field("loop", &AudioSource::loop_)
     .field("outputAudioMixerGroup", &AudioSource::output_)
     .operation("Play", &AudioSource::Play)
     .operation("Stop", &AudioSource::Stop);
}

AudioVoice& AudioSource::voice() {
    if (!voice_) {
        voice_ = std::make_unique<AudioVoice>(Audio::system());
        voice_->setClip(clip_);
        voice_->setVolume(volume_);
        voice_->setPitch(pitch_);
        voice_->setLoop(loop_);
        voice_->setOutput(output_.mixer, output_.name);
    }
    return *voice_;
}

void AudioSource::setClip(const AudioClip* clip) {
    clip_ = clip;
    if (voice_) voice_->setClip(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN would survive the clamp below, so it is ignored and the old volume stays.
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) voice_->setVolume(volume_);
}

void AudioSource::setPitch(float pitch) {
    if (std::isnan(pitch)) return;
    pitch_ = pitch;
    if (voice_) voice_->setPitch(pitch);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (voice_) voice_->setLoop(loop);
}

void AudioSource::setOutputAudioMixerGroup(const AudioMixerGroup& group) {
    // Checked before anything changes, so the stored group and the voice's route keep agreeing
    // when the name is unknown.
    if (group.mixer && group.mixer->findGroup(group.name) < 0) {
        Log::Error("audio mixer " + group.mixer->name() + ": no group \"" + group.name + "\"");
        return;
    }
    output_ = group;
    if (voice_) voice_->setOutput(group.mixer, group.name);
}

void AudioSource::Play() {
    // A destroyed or inactive object makes no sound.
    if (!alive() || !isActiveAndEnabled()) return;
    // The one place that may create the voice; the other methods only use it if it exists.
    voice().play();
}

void AudioSource::Stop() {
    if (voice_) voice_->stop();
}

bool AudioSource::isPlaying() const { return voice_ && voice_->isPlaying(); }
double AudioSource::time() const { return voice_ ? voice_->position() : 0.0; }

void AudioSource::OnDisable() { Stop(); }

// The voice goes with the object: its sound stops and its AL source is freed.
void AudioSource::OnDestroy() { voice_.reset(); }

}  // namespace engine
