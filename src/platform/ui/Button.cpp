#include "platform/ui/Button.h"
#include "platform/scene/Object.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.field("interactable", &Button::interactable_)
     .field("targetGraphic", &Button::targetGraphic_)
     .field("normalColor", &Button::normalColor_)
     .field("pressedColor", &Button::pressedColor_)
     .field("disabledColor", &Button::disabledColor_)
     .field("onClick", &Button::onClick_)
     .field("onLockedClick", &Button::onLockedClick_);
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    if (!on) held_ = false;
    applyTint();
}

void Button::setHeld(bool held) {
    held_ = held && interactable_;
    applyTint();
}

void Button::Press() {
    if (!interactable_ || !alive()) return;
    std::string caller = object().path() + ": Button";
    // Copies: an operation may change this button's list or destroy it.
    auto calls = onClick_;
    for (auto& call : calls) call.Invoke(caller);
}

void Button::PressLocked() {
    if (interactable_ || !alive()) return;
    std::string caller = object().path() + ": Button (locked)";
    auto calls = onLockedClick_;
    for (auto& call : calls) call.Invoke(caller);
}

void Button::applyTint() {
    if (Graphic* g = targetGraphic_.get())
        g->setTint(!interactable_ ? disabledColor_ : held_ ? pressedColor_ : normalColor_);
}

void Button::OnFieldsLoaded() {
    if (!targetGraphic_) targetGraphic_ = object().GetComponent<Graphic>();
    applyTint();
}

void Button::OnEnable() { applyTint(); }

void Button::OnDisable() {
    held_ = false;
    applyTint();
}

}  // namespace engine
