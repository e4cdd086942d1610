#include "ui/HelpCard_SC.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"

using namespace engine;

void HelpCard_SC::Open(bool close) {
    if (Object* c = card.get()) c->SetActive(!close);
}

bool HelpCard_SC::shown() const { return card && card->activeSelf(); }

// Before the back key: Escape closes the card, not the level.
void HelpCard_SC::Update() {
    if (Input::GetKeyDown(Key::Question) || Input::GetKeyDown(Key::F1)) {
        Input::TakeKeyDown(Key::Question);
        Input::TakeKeyDown(Key::F1);
        Open(shown());
    } else if (shown() && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back))) {
        Input::TakeKeyDown(Key::Escape);
        Input::TakeKeyDown(Key::Back);
        Open(true);
    }
}
