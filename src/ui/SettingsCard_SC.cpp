#include "ui/SettingsCard_SC.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "core/Tr.h"
#include "progress/PlayerLanguage.h"
#include "progress/PlayerSettings.h"
#include <array>
#include <cmath>
#include <string>

using namespace engine;

namespace {
constexpr std::array<float, 5> kPaces = {0.5f, 1, 1.5f, 2, 3};


void Say(const Ref<Text>& label, const std::string& words) {
    if (Text* t = label.get()) t->setText(words);
}
}  // namespace

void SettingsCard_SC::Describe(Fields<SettingsCard_SC>& f) {
    f.field("card", &SettingsCard_SC::card)
     .field("scanningLabel", &SettingsCard_SC::scanningLabel)
     .field("paceLabel", &SettingsCard_SC::paceLabel)
     .field("motionLabel", &SettingsCard_SC::motionLabel)
     .field("previewLabel", &SettingsCard_SC::previewLabel)
     .field("speedLabel", &SettingsCard_SC::speedLabel)
     .field("languageLabel", &SettingsCard_SC::languageLabel)
     .operation("Open", &SettingsCard_SC::Open)
     .operation("ToggleScanning", &SettingsCard_SC::ToggleScanning)
     .operation("NextPace", &SettingsCard_SC::NextPace)
     .operation("ToggleMotion", &SettingsCard_SC::ToggleMotion)
     .operation("TogglePreview", &SettingsCard_SC::TogglePreview)
     .operation("ToggleSpeed", &SettingsCard_SC::ToggleSpeed)
     .operation("NextLanguage", &SettingsCard_SC::NextLanguage);
}

void SettingsCard_SC::Start() { show(); }

void SettingsCard_SC::Open(bool close) {
    if (Object* c = card.get()) c->SetActive(!close);
    show();
}

// Before the menu's back key: Escape closes the card, not the home panel.
void SettingsCard_SC::Update() {
    Object* c = card.get();
    if (!c || !c->activeSelf() || !(Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back))) return;
    Input::TakeKeyDown(Key::Escape);
    Input::TakeKeyDown(Key::Back);
    Open(true);
}

void SettingsCard_SC::ToggleScanning() {
    PlayerSettings::Current().scanning = !PlayerSettings::Current().scanning;
    changed();
}

void SettingsCard_SC::NextPace() {
    float& pace = PlayerSettings::Current().scanPace;
    size_t next = 0;
    for (size_t i = 0; i < kPaces.size(); ++i)
        if (kPaces[i] <= pace + 1e-3f) next = (i + 1) % kPaces.size();
    pace = kPaces[next];
    changed();
}

void SettingsCard_SC::ToggleMotion() {
    PlayerSettings::Current().reducedMotion = !PlayerSettings::Current().reducedMotion;
    changed();
}

void SettingsCard_SC::TogglePreview() {
    PlayerSettings::Current().dropPreview = !PlayerSettings::Current().dropPreview;
    changed();
}

void SettingsCard_SC::ToggleSpeed() {
    float& speed = PlayerSettings::Current().gameSpeed;
    speed = speed < 1 ? 1 : 0.5f;
    changed();
}

void SettingsCard_SC::NextLanguage() {
    PlayerLanguage::Next();
    show();
}

void SettingsCard_SC::changed() {
    PlayerSettings::SaveAndApply();
    show();
}

void SettingsCard_SC::show() {
    const PlayerSettings& s = PlayerSettings::Current();
    // The pace in tenths, so that each language writes its own decimal sign.
    const int tenths = static_cast<int>(std::lround(s.scanPace * 10));
    // TRANSLATORS: the settings card's first row; %1$s is the language's own name ("Deutsch").
    Say(languageLabel, Translation::Fill(tr("Language: %1$s"), {PlayerLanguage::NameOf(PlayerLanguage::Current())}));
    Say(scanningLabel, s.scanning ? tr("One-switch scanning: on") : tr("One-switch scanning: off"));
    // TRANSLATORS: the seconds between two steps of the scan, such as 1.5: %1$d is the whole
    // seconds, %2$d the tenths; write your language's decimal sign between them.
    Say(paceLabel, Translation::Fill(tr("Scan pace: a step every %1$d.%2$d s"), {std::to_string(tenths / 10), std::to_string(tenths % 10)}));
    Say(motionLabel, s.reducedMotion ? tr("Reduced motion: on") : tr("Reduced motion: off"));
    Say(previewLabel, s.dropPreview ? tr("Drop preview: on") : tr("Drop preview: off"));
    Say(speedLabel, s.gameSpeed < 1 ? tr("Game speed: slower (0.5x)") : tr("Game speed: normal (1x)"));
}
