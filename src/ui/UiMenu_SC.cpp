#include "ui/UiMenu_SC.h"

#include "audio/Sc_SoundManager.h"
#include "platform/app/Application.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Tween.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/LevelRecords.h"
#include "progress/SaveSystem_SC.h"

using namespace engine;

namespace {
const Vec2 kImageOnePivot{0, 0.5f};
// 1.001 rather than 1: the right picture stops a hair past the edge it slides to.
const Vec2 kImageTwoPivot{1.001f, 0.5f};

// An unset reference is skipped, so handlers can name objects a scene leaves empty.
void SetActive(const Ref<Object>& o, bool active) {
    if (Object* p = o.get()) p->SetActive(active);
}
}  // namespace

void UiMenu_SC::Describe(Fields<UiMenu_SC>& f) {
    f.field("PanelWord", &UiMenu_SC::PanelWord)
     .field("PanelHome", &UiMenu_SC::PanelHome)
     .field("infoPanel", &UiMenu_SC::infoPanel)
     .field("panelDeleteSave", &UiMenu_SC::panelDeleteSave)
     .field("loadingPanel", &UiMenu_SC::loadingPanel)
     .field("confermationImage", &UiMenu_SC::confermationImage)
     .field("panelQuit", &UiMenu_SC::panelQuit)
     .field("Player", &UiMenu_SC::Player)
     .field("ButtonPlay", &UiMenu_SC::ButtonPlay)
     .field("ImageOne", &UiMenu_SC::ImageOne)
     .field("ImageTwo", &UiMenu_SC::ImageTwo)
     .operation("OpenClosePanelWord", &UiMenu_SC::OpenClosePanelWord)
     .operation("OpenClosePanelHome", &UiMenu_SC::OpenClosePanelHome)
     .operation("OpenInfo", &UiMenu_SC::OpenInfo)
     .operation("OpenPanelDeleteSaveGame", &UiMenu_SC::OpenPanelDeleteSaveGame)
     .operation("OpenPanelQuit", &UiMenu_SC::OpenPanelQuit)
     .operation("DeleteSaveGame", &UiMenu_SC::DeleteSaveGame)
     .operation("ExitGame", &UiMenu_SC::ExitGame)
     .operation("ButtonPress", &UiMenu_SC::ButtonPress)
     .operation("ManageMute", &UiMenu_SC::ManageMute);
}

void UiMenu_SC::Start() {
    StartSequence(AnimationStart());
    if (Sc_SoundManager* sound = Sc_SoundManager::Instance()) sound->PlaySound("StartMenu");
}

void UiMenu_SC::OnDisable() {
    // Also when the menu scene goes; at quit the manager may be gone before us.
    if (Sc_SoundManager* sound = Sc_SoundManager::Instance()) sound->StopSound("StartMenu");
}

// The pictures slide in from the sides; the play button stays where the scene put it, so
// that a finger on its way to it never finds it moving.
Sequence UiMenu_SC::AnimationStart() {
    ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
    if (holder && !holder->initGame) {
        co_await Wait(10);
        // One penguin at a time: the pictures bring the story's penguin, so they come in
        // once the greeting penguin has walked out of view (or been put away).
        while (GreeterInView()) co_await Wait(0.05);
        Tween::Pivot(ImageOne.get(), kImageOnePivot, 4);
        Tween::Pivot(ImageTwo.get(), kImageTwoPivot, 4);
        co_return;
    }
    Tween::Pivot(ImageOne.get(), kImageOnePivot, 0);
    Tween::Pivot(ImageTwo.get(), kImageTwoPivot, 0);
}

bool UiMenu_SC::GreeterInView() const {
    Object* player = Player.get();
    Camera* camera = Camera::main();
    if (!player || !player->activeInHierarchy() || !camera) return false;
    // its left edge, a cell and a bit behind its centre at the menu's scale
    const Vec3 back = camera->WorldToScreenPoint(player->transform().position() - Vec3{1.2f, 0, 0});
    return back.x < Camera::screenSize().x;
}

void UiMenu_SC::HidePlayer() {
    // With no Player set, the layout is left alone too. With one set, each call starts the layout
    // sequence again, even if the object is already hidden.
    if (Object* player = Player.get()) {
        player->SetActive(false);
        StartSequence(AnimationStart());
    }
}

void UiMenu_SC::OpenClosePanelWord(bool close) {
    if (close) {
        HidePlayer();
        SetActive(PanelWord, false);
    } else {
        SetActive(PanelWord, true);
        HidePlayer();
    }
}

// Independent of the world panel: a caller going from one to the other has to call both handlers.
void UiMenu_SC::OpenClosePanelHome(bool close) { SetActive(PanelHome, !close); }

void UiMenu_SC::OpenInfo(bool close) {
    SetActive(infoPanel, !close);
    HidePlayer();
}

void UiMenu_SC::OpenPanelDeleteSaveGame(bool close) { SetActive(panelDeleteSave, !close); }

void UiMenu_SC::OpenPanelQuit(bool close) { SetActive(panelQuit, !close); }

void UiMenu_SC::OpenLoadingSave(bool close) {
    if (!close) {
        SetActive(loadingPanel, true);
        return;
    }
    // Finishing closes the delete panel together with the loading panel, which returns the player
    // to the menu beneath.
    SetActive(loadingPanel, false);
    SetActive(panelDeleteSave, false);
}

void UiMenu_SC::DeleteSaveGame() {
    SetActive(loadingPanel, true);
    const std::string path = SaveSystem_SC::SavePath();
    // A file that stays would come back on the next launch: keep the flags that match it,
    // and show no confirmation of what did not happen.
    const bool existed = Files::Exists(path);
    // A second copy of the game on this folder leaves the file to the first.
    if (existed && (!Files::PersistentDataWritable() || !Files::Delete(path))) {
        Log::Error("UiMenu_SC: could not delete the progress file " + path + "; the progress is kept");
        SetActive(loadingPanel, false);
        return;
    }
    // The stars go with the progress: a level locked again shows none.
    LevelRecords::Delete();
    // The question is answered: it goes, so that nothing but the waiting row stands
    // between the player and the menu.
    SetActive(panelDeleteSave, false);
    StartSequence(LoadingCircle());
    if (existed)
        if (ItemPlayer_SC* holder = ItemPlayer_SC::Instance()) holder->ResetVariable();
}

Sequence UiMenu_SC::LoadingCircle() {
    // The file is gone already and the wait is only a show: the first touch ends it, and
    // goes on to what it touched (the waiting panel does not take touches).
    bool touched = false;
    auto touch = [&touched] { return touched = Input::GetMouseButtonDown(0); };
    co_await WaitOr(3, touch);
    if (!touched) {
        SetActive(confermationImage, true);
        co_await WaitOr(1, touch);
    }
    OpenLoadingSave(true);
    SetActive(confermationImage, false);
}

void UiMenu_SC::ExitGame() { Application::Quit(); }

void UiMenu_SC::ButtonPress() {
    // Plays only the sound; the button's real action is a separate handler, as in
    // BackKey_SC::Back.
    if (Sc_SoundManager* sound = Sc_SoundManager::Instance()) sound->PlaySound("Tap");
}

void UiMenu_SC::ManageMute() {
    if (Sc_SoundManager* sound = Sc_SoundManager::Instance()) sound->Mute();
}
