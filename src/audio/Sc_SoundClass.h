#pragma once
// One named sound of the sound manager: its clip and how its source plays it.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <string>

struct Sc_SoundClass {
    engine::AudioClip* Clip = nullptr;
    std::string Name;
    bool Loop = false;
    float Volume = 0;
    float Pitch = 1;
    engine::AudioMixerGroup Mixer;
    // Made by the manager when it is created; never set by the scene.
    engine::Ref<engine::AudioSource> Source;

    static void Describe(engine::Fields<Sc_SoundClass>& f) {
        f.field("Clip", &Sc_SoundClass::Clip)
         .field("Name", &Sc_SoundClass::Name)
         .field("Loop", &Sc_SoundClass::Loop)
         .field("Volume", &Sc_SoundClass::Volume)
         .field("Pitch", &Sc_SoundClass::Pitch)
         .field("Mixer", &Sc_SoundClass::Mixer);
    }
};
