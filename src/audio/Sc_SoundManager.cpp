/*
 * Plays, stops and mutes the game's sounds through audio sources that it makes for itself. Awake
 * gives each entry of SoundsArray its own source, and the play and stop calls then reach that
 * source by name through Find. Muting works on the mixer and leaves the sources alone.
 */
#include "audio/Sc_SoundManager.h"

#include "platform/base/Log.h"

void Sc_SoundManager::Describe(engine::Fields<Sc_SoundManager>& f) {
    Singleton::Describe(f);
    f.field("SoundsArray", &Sc_SoundManager::SoundsArray)
     .field("audioMaster", &Sc_SoundManager::audioMaster)
     .operation("PlaySound", &Sc_SoundManager::PlaySound)
     .operation("StopSound", &Sc_SoundManager::StopSound)
     .operation("Mute", &Sc_SoundManager::Mute);
}

void Sc_SoundManager::Awake() {
    for (Sc_SoundClass& s : SoundsArray) {
        auto* source = object().AddComponent<engine::AudioSource>();
        // Find passes over no entry without a source, so the sounds can be played only after this
        // step.
        s.Source = source;
        source->setClip(s.Clip);
        source->setVolume(s.Volume);
        source->setPitch(s.Pitch);
        source->setLoop(s.Loop);
        source->setOutputAudioMixerGroup(s.Mixer);
    }
}

Sc_SoundClass* Sc_SoundManager::Find(const std::string& PassedName) {
    for (Sc_SoundClass& s : SoundsArray) {
        if (s.Name != PassedName) continue;
        if (!s.Source) break;
        return &s;
    }
    engine::Log::Error(PassedName + " Not found");
    return nullptr;
}

void Sc_SoundManager::PlaySound(std::string PassedName) {
    if (Sc_SoundClass* s = Find(PassedName)) s->Source->Play();
}

void Sc_SoundManager::PlaySoundInterrupt(std::string PassedName, float Time) {
    Sc_SoundClass* s = Find(PassedName);
    if (!s) return;
    s->Source->Play();
    // Each call has its own stop; an earlier one is not cancelled.
    StartSequence(SoundDelay(*s, Time));
}

// The entry is taken by value, so the waiting sequence does not depend on a reference into
// SoundsArray.
engine::Sequence Sc_SoundManager::SoundDelay(Sc_SoundClass soundToFind, float time) {
    co_await engine::Wait(time);
    // The source may have gone during the wait, so it is tested again.
    if (soundToFind.Source) soundToFind.Source->Stop();
}

void Sc_SoundManager::StopSound(std::string PassedName) {
    if (Sc_SoundClass* s = Find(PassedName)) s->Source->Stop();
}

void Sc_SoundManager::Mute() {
    // Without a mixer there is no level to change; the state stays as it is.
    if (!audioMaster) {
        engine::Log::Error("Sc_SoundManager: no audioMaster mixer to mute");
        return;
    }
    // The level follows the state before the flip: the first call sends kSilentDb and the second 0
    // dB.
    if (!audioMaster->setFloat("Master", isMuteOn ? 0.0f : engine::AudioMixer::kSilentDb))
        engine::Log::Error("Sc_SoundManager: the mixer " + audioMaster->name() + " has no parameter \"Master\"");
    isMuteOn = !isMuteOn;
}
