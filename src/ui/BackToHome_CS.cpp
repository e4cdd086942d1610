/*
 * Resets the intro flag, stops the song and forgets the kept blocks before it asks for scene 0. A
 * missing holder or sound manager is skipped and the menu still loads.
 */
#include "ui/BackToHome_CS.h"

#include "audio/Sc_SoundManager.h"
#include "core/KeptBlocks.h"
#include "platform/scene/SceneManager.h"
#include "progress/ItemPlayer_SC.h"

void BackToHome_CS::Describe(engine::Fields<BackToHome_CS>& f) { f.operation("Back", &BackToHome_CS::Back); }

void BackToHome_CS::Back() {
    if (ItemPlayer_SC* holder = ItemPlayer_SC::Instance()) holder->startAnimation = false;
    if (Sc_SoundManager* sound = Sc_SoundManager::Instance()) sound->StopSound("MainSong");
    KeptBlocks::Forget();  // the next visit starts with the panel full
    engine::Scenes::Load(0);
}
