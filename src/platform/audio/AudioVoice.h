#pragma once
// One playing sound: an AL source (or, on a quiet system, a clock) with a clip, volume, pitch, looping and an output
// mixer group. Its gain is volume x the group's gain, kept current when a mixer
// parameter changes; a silenced group leaves the voice playing on, so its position
// still advances. The voice belongs to one audio system and gets its source whenever
// that system is open.
#include "platform/audio/VoiceClock.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSystem;
class VoiceStream;

class AudioVoice {
public:
    explicit AudioVoice(AudioSystem& system);
    ~AudioVoice();  // frees the AL source
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Stops the voice. A clip destroyed while in use leaves the voice without one.
    void setClip(const AudioClip* clip);
    const AudioClip* clip() const { return clip_; }
    void setVolume(float volume);  // held in 0..1
    float volume() const { return volume_; }
    void setPitch(float pitch);  // held in 0.01..100; 2 plays twice as fast
    float pitch() const { return pitch_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    // Null plays straight into the mix, as does a voice whose mixer is destroyed. An
    // unknown group logs one error line, changes nothing and gives false.
    bool setOutput(AudioMixer* mixer, std::string_view group);
    AudioMixer* outputMixer() const { return mixer_; }
    int outputGroup() const { return group_; }
    float effectiveGain() const;

    // From the beginning of the clip, also when already playing.
    void play();
    void stop();
    bool isPlaying() const;
    double position() const;  // seconds into the clip, 0 when not playing

    bool hasSource() const { return source_ != 0; }

private:
    friend class AudioSystem;
    void acquireSource();
    void releaseSource();
    void detachClip();
    void detachOutput();
    void refreshGain();
    void onSystemGone();
    void playFrom(std::int64_t frame);
    // A long clip on a source plays through a VoiceStream, topped up every frame.
    bool streams() const;
    void pump();
    void applyLoop();

    AudioSystem* system_;
    unsigned source_ = 0;
    VoiceClock clock_;  // the position when the system is quiet
    std::unique_ptr<VoiceStream> stream_;  // made when a streaming clip first plays on a source
    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioMixer* mixer_ = nullptr;
    int group_ = -1;
};

}  // namespace engine
