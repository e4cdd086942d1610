#pragma once
// The Escape key and the phone's back key. In the game scene they do what the home button
// does; in the menu they close the panel on top, and quit from the home panel. Nothing
// happens while one of `waitWhileActive` is shown (a deletion or a scene load under way).
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "ui/BackToHome_CS.h"
#include "ui/UiMenu_SC.h"
#include <vector>

class BackKey_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BackKey_SC>& f);

    engine::Ref<BackToHome_CS> home;  // in the game scene
    engine::Ref<UiMenu_SC> menu;      // in the menu
    std::vector<engine::Ref<engine::Object>> waitWhileActive;

protected:
    void Update() override;

private:
    void Back(UiMenu_SC& m);
};
