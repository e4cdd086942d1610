#pragma once
// The language button of the home panel: each press speaks the next of the game's
// languages (kept as the player's choice); its label names the language in itself, and
// follows a choice made elsewhere (the settings card's row).
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class LanguageButton_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LanguageButton_SC>& f) {
        f.field("label", &LanguageButton_SC::label).operation("NextLanguage", &LanguageButton_SC::NextLanguage);
    }
    void Start() override;
    void Update() override;
    void NextLanguage();

    engine::Ref<engine::Text> label;

private:
    void ShowName();
    std::string shown_;
};
