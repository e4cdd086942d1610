#include "ui/LoadingCircle.h"

#include "platform/base/Time.h"

using namespace engine;

void LoadingCircle::Start() { rectComponent = object().GetComponent<RectTransform>(); }

void LoadingCircle::Update() {
    if (!rectComponent) return;
    Transform& t = rectComponent->transform();
    // About its own axis out of the screen; positive turns counter-clockwise.
    t.setLocalRotation(t.localRotation() * Quat::euler(0, 0, rotateSpeed * Time::deltaTime()));
}
