#include "ui/LanguageButton_SC.h"

#include "progress/PlayerLanguage.h"

void LanguageButton_SC::Start() { ShowName(); }

void LanguageButton_SC::NextLanguage() {
    PlayerLanguage::Next();
    ShowName();
}

void LanguageButton_SC::ShowName() {
    if (engine::Text* t = label.get()) t->setText(PlayerLanguage::NameOf(PlayerLanguage::Current()));
}
