/*
 * Looks up the image once, then picks its sprite on request. Without a sound manager the icon
 * shows as unmuted.
 */
#include "ui/MuteChangeImage_SC.h"

#include "audio/Sc_SoundManager.h"

void MuteChangeImage_SC::Start() { currentImage = object().GetComponent<engine::Image>(); }

void MuteChangeImage_SC::ChangeImage() {
    if (!currentImage) return;
    Sc_SoundManager* sound = Sc_SoundManager::Instance();
    currentImage->setSprite(sound && sound->GetIsMute() ? muteImage : unMuteImage);
}
