#include "platform/ui/UiEventSystem.h"
#include "platform/base/Platform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRaycaster.h"

namespace engine {

void UiEventSystem::OnEnable() {
    if (!bound()) bound() = this;
}

void UiEventSystem::OnDisable() {
    release();
    if (Button* b = hovered_.get()) b->setHovered(false);
    hovered_ = nullptr;
    if (bound() == this) bound() = nullptr;
}

void UiEventSystem::OnDestroy() {
    if (bound() == this) bound() = nullptr;
}

void UiEventSystem::Update() {
    if (!bound()) bound() = this;
    if (bound() != this) return;
    hover();
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Began) pointerDown(t.position);
        else if (t.phase == TouchPhase::Ended) pointerUp(t.position);
        else if (t.phase == TouchPhase::Canceled) release();
        return;
    }
    // A mouse that does not stand for a touch; down and up may come in one frame.
    if (Input::GetMouseButtonDown(0)) pointerDown(Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) pointerUp(Input::mousePosition());
}

Button* UiEventSystem::buttonAt(Vec2 p) const {
    auto camera = UiCamera::Main();
    const CameraParams* params = camera ? &*camera : nullptr;
    if (float reach = Platform::FingertipPixels(); reach > 0)
        return UiRaycaster::ButtonWithin(p, UiCamera::ScreenSize(), params, reach);
    return UiRaycaster::ButtonFor(UiRaycaster::TopmostAt(p, UiCamera::ScreenSize(), params));
}

void UiEventSystem::pointerDown(Vec2 p) {
    // Ends a press that never got its up, so at most one of held_ and lockedHeld_ is set
    // afterwards.
    release();
    Button* b = buttonAt(p);
    if (b && !b->interactable()) lockedHeld_ = b;
    if (!b || !b->interactable()) return;
    held_ = b;
    b->setHeld(true);
}

void UiEventSystem::pointerUp(Vec2 p) {
    // Both are copied out because release() clears them; the held mark is thus off before Press()
    // runs.
    Button* b = held_.get();
    Button* locked = lockedHeld_.get();
    release();
    if (b && b == buttonAt(p)) b->Press();
    else if (locked && locked == buttonAt(p)) locked->PressLocked();
}

void UiEventSystem::hover() {
    Button* over = Input::mouseHovers() ? buttonAt(Input::mousePosition()) : nullptr;
    Button* before = hovered_.get();
    if (over == before) return;
    if (before) before->setHovered(false);
    if (over) over->setHovered(true);
    hovered_ = over;
}

void UiEventSystem::release() {
    if (Button* b = held_.get()) b->setHeld(false);
    held_ = nullptr;
    lockedHeld_ = nullptr;
}

}  // namespace engine
