/*
 * Forwards the press to the sound manager and updates no icon itself.
 */
#include "ui/MuteButton_SC.h"

#include "audio/Sc_SoundManager.h"

void MuteButton_SC::MuteBtn() {
    if (Sc_SoundManager* sound = Sc_SoundManager::Instance()) sound->Mute();
}
