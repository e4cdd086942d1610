#pragma once
// The settings card of the home panel: one row a setting, each a button that steps its
// value (the language, one-switch scanning on or off, the scan's pace, reduced motion, the
// drop preview, the game's speed) and shows it in the player's language. Each change is stored at once in the
// settings file and put to work. Escape, or the close button, closes the card.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class SettingsCard_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SettingsCard_SC>& f);

    void Open(bool close);
    void ToggleScanning();
    void NextPace();
    void ToggleMotion();
    void TogglePreview();
    void ToggleSpeed();
    // The next of the game's languages, kept as the player's choice (as the home panel's
    // pill does); every word of the card is shown in it at once.
    void NextLanguage();

protected:
    void Start() override;
    void Update() override;

private:
    void changed();
    void show();

    engine::Ref<engine::Object> card;
    engine::Ref<engine::Text> scanningLabel, paceLabel, motionLabel, previewLabel, speedLabel, languageLabel;
};
