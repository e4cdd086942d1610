/*
 * Turns the flags for interactable, held and hovered into a tint on the target graphic and a scale
 * factor on the object, and runs the bound operations of a press. Whatever changes a flag ends in
 * applyTint, which works out both effects afresh from the current flags.
 */
#include "platform/ui/Button.h"
#include "platform/scene/Object.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.field("interactable", &Button::interactable_)
     .field("targetGraphic", &Button::targetGraphic_)
     .field("normalColor", &Button::normalColor_)
     .field("pressedColor", &Button::pressedColor_)
     .field("disabledColor", &Button::disabledColor_)
     .field("hoverColor", &Button::hoverColor_)
     .field("hoverScale", &Button::hoverScale_)
     .field("pressedScale", &Button::pressedScale_)
     .field("onClick", &Button::onClick_)
     .field("onLockedClick", &Button::onLockedClick_);
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    // The two setters refuse these flags while locked, so clearing them here means neither stays
    // set on a locked button.
    if (!on) held_ = hovered_ = false;
    applyTint();
}

void Button::setHeld(bool held) {
    held_ = held && interactable_;
    applyTint();
}

void Button::setHovered(bool hovered) {
    hovered_ = hovered && interactable_;
    applyTint();
}

void Button::Press() {
    if (!interactable_ || !alive()) return;
    // Built before the first call, since afterwards this button may no longer exist; the loop uses
    // locals alone.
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
    // Being locked wins over held, and held over hovered.
    if (Graphic* g = targetGraphic_.get())
        g->setTint(!interactable_ ? disabledColor_ : held_ ? pressedColor_ : hovered_ ? hoverColor_ : normalColor_);
    // The size change is a factor on whatever scale the object has, taken off again after.
    float wanted = held_ ? pressedScale_ : hovered_ ? hoverScale_ : 1;
    if (wanted != shownScale_ && wanted > 0 && shownScale_ > 0) {
        Transform& t = object().transform();
        // Going from hovered (1.06) to held (0.93) multiplies by 0.93 / 1.06, so an own scale of 2
        // goes from 2.12 to 1.86.
        Vec3 s = t.localScale() * (wanted / shownScale_);
        t.setLocalScale(s);
        shownScale_ = wanted;
    }
}

void Button::OnFieldsLoaded() {
    if (!targetGraphic_) targetGraphic_ = object().GetComponent<Graphic>();
    applyTint();
}

void Button::OnEnable() { applyTint(); }

void Button::OnDisable() {
    held_ = hovered_ = false;
    applyTint();
}

}  // namespace engine
