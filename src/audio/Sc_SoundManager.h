#pragma once
// Every sound of the game, played and stopped by name. Persistent, so music and mute
// carry over scene loads; Mute silences the whole mix through the mixer's "Master".
#include "audio/Sc_SoundClass.h"
#include "core/Singleton.h"
#include "platform/scene/Sequence.h"
#include <string>
#include <vector>

class Sc_SoundManager : public Singleton<Sc_SoundManager> {
public:
    static void Describe(engine::Fields<Sc_SoundManager>& f);

    std::vector<Sc_SoundClass> SoundsArray;

    void PlaySound(std::string PassedName);
    // Plays the sound and cuts it off after Time seconds of scaled game time.
    void PlaySoundInterrupt(std::string PassedName, float Time);
    void StopSound(std::string PassedName);
    void Mute();
    bool GetIsMute() const { return isMuteOn; }

protected:
    // Builds the sources instead of the base's creation step: the single-instance check
    // runs on activation, after they exist.
    void Awake() override;

private:
    // The first entry of that exact name that has a source; logs "<name> Not found" if none.
    Sc_SoundClass* Find(const std::string& PassedName);
    engine::Sequence SoundDelay(Sc_SoundClass soundToFind, float time);

    bool isMuteOn = false;
    engine::AudioMixer* audioMaster = nullptr;
};
