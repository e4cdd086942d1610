#include "ui/LanguageButton_SC.h"

#include "progress/PlayerLanguage.h"

void LanguageButton_SC::Start() { ShowName(); }

void LanguageButton_SC::Update() {
    if (shown_ != PlayerLanguage::Current()) ShowName();
}

void LanguageButton_SC::NextLanguage() {
    PlayerLanguage::Next();
    ShowName();
}

void LanguageButton_SC::ShowName() {
    shown_ = PlayerLanguage::Current();
    if (engine::Text* t = label.get()) t->setText(PlayerLanguage::NameOf(shown_));
}
