#pragma once
// The main menu: its music, the opening layout, its panels, deleting the progress, mute,
// the tap sound of its buttons and quitting (after a question). The handlers that take
// `close` open their panel when given false and close it when given true.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/RectTransform.h"

class UiMenu_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<UiMenu_SC>& f);

    engine::Ref<engine::Object> PanelWord;
    engine::Ref<engine::Object> PanelHome;
    engine::Ref<engine::Object> infoPanel;
    engine::Ref<engine::Object> panelDeleteSave;
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Object> confermationImage;
    engine::Ref<engine::Object> panelQuit;  // asks before the game quits
    engine::Ref<engine::Object> Player;  // the greeting penguin; may be empty
    engine::Ref<engine::RectTransform> ButtonPlay;  // stays where the scene puts it
    engine::Ref<engine::RectTransform> ImageOne;
    engine::Ref<engine::RectTransform> ImageTwo;

    void OpenClosePanelWord(bool close);
    void OpenClosePanelHome(bool close);
    void OpenInfo(bool close);
    void OpenPanelDeleteSaveGame(bool close);
    void OpenPanelQuit(bool close);
    void DeleteSaveGame();
    void ExitGame();
    void ButtonPress();
    void ManageMute();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OpenLoadingSave(bool close);
    // Hides the greeting penguin and puts the layout in its final place.
    void HidePlayer();
    // Whether the greeting penguin is out and any of it still on screen.
    bool GreeterInView() const;
    engine::Sequence AnimationStart();
    engine::Sequence LoadingCircle();
};
