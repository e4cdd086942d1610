#include "ui/BackKey_SC.h"

#include "platform/input/Input.h"

using namespace engine;

namespace {
bool Shown(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
}  // namespace

void BackKey_SC::Describe(Fields<BackKey_SC>& f) {
    f.field("home", &BackKey_SC::home).field("menu", &BackKey_SC::menu).field("waitWhileActive", &BackKey_SC::waitWhileActive);
}

void BackKey_SC::Update() {
    if (!Input::GetKeyDown(Key::Escape) && !Input::GetKeyDown(Key::Back)) return;
    for (const Ref<Object>& o : waitWhileActive)
        if (Shown(o)) return;
    if (BackToHome_CS* h = home.get()) h->Back();
    else if (UiMenu_SC* m = menu.get()) Back(*m);
}

void BackKey_SC::Back(UiMenu_SC& m) {
    m.ButtonPress();
    if (Shown(m.panelQuit)) m.OpenPanelQuit(true);
    else if (Shown(m.panelDeleteSave)) m.OpenPanelDeleteSaveGame(true);
    else if (Shown(m.infoPanel)) m.OpenInfo(true);
    else if (Shown(m.PanelWord)) {
        m.OpenClosePanelWord(true);
        m.OpenClosePanelHome(false);
    } else m.ExitGame();
}
