#include "ui/SavingNotice_SC.h"

#include "platform/scene/Object.h"
#include "progress/SaveSystem_SC.h"

using namespace engine;

void SavingNotice_SC::Describe(Fields<SavingNotice_SC>& f) {
    f.field("strip", &SavingNotice_SC::strip).field("words", &SavingNotice_SC::words);
}

std::string SavingNotice_SC::Words() {
    switch (SaveSystem_SC::WhyNotSaving()) {
    case SaveSystem_SC::NotSaving::OtherCopy: return "Another copy of the game is open: this one does not save your progress";
    case SaveSystem_SC::NotSaving::DamagedFile: return "Your progress file is damaged and stays as it is: nothing is saved";
    case SaveSystem_SC::NotSaving::FolderUnusable: return "Your progress cannot be saved: its folder cannot be used";
    case SaveSystem_SC::NotSaving::No: break;
    }
    return "";
}

void SavingNotice_SC::Start() { Show(); }

// Looked at every frame: a save may take the folder back at any moment.
void SavingNotice_SC::Update() { Show(); }

void SavingNotice_SC::Show() {
    std::string now = Words();
    if (now == shown_) return;
    shown_ = std::move(now);
    if (Text* t = words.get()) t->setText(shown_);
    if (Object* s = strip.get()) s->SetActive(!shown_.empty());
}
