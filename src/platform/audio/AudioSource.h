#pragma once
// A sound player on a scene object: a clip with volume, pitch, looping and the mixer group
// it plays into. Usually added by a behaviour at run time (AddComponent<AudioSource>());
// scene data may also set its fields. Its voice belongs to the engine's audio system and
// goes with the object; an inactive object's source stays quiet.
#include "platform/audio/AudioMixerGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include <memory>

namespace engine {

class AudioClip;
class AudioVoice;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    static void Describe(Fields<AudioSource>& f);

    const AudioClip* clip() const { return clip_; }
    void setClip(const AudioClip* clip);  // stops the source
    float volume() const { return volume_; }
    void setVolume(float volume);  // held in 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // 1 is the clip's own speed
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    const AudioMixerGroup& outputAudioMixerGroup() const { return output_; }
    // An unknown group logs one error line and leaves the source where it played.
    void setOutputAudioMixerGroup(const AudioMixerGroup& group);

    // From the clip's beginning, also when it is already playing.
    void Play();
    void Stop();
    bool isPlaying() const;
    double time() const;  // seconds into the clip while playing, else 0

    void OnDisable() override;
    void OnDestroy() override;

private:
    // Made on first use, so a source that never sounds holds no AL source.
    AudioVoice& voice();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioMixerGroup output_;
    std::unique_ptr<AudioVoice> voice_;
};

}  // namespace engine
