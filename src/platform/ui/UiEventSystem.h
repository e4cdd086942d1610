#pragma once
// Turns the pointer into button presses, once per frame in its Update: the first touch,
// or the mouse when there is no touch. A press is a down and an up on the same button;
// whatever graphic lies on top at the down takes it, so a panel over a button blocks it.
// A mouse that points (not a finger) hovers the button under it. Only one event system
// acts at a time (the first enabled one).
#include "platform/base/Math.h"
#include "platform/base/Context.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace engine {

class Button;

class UiEventSystem : public Component {
public:
    static void Describe(Fields<UiEventSystem>&) {}
    static UiEventSystem* current() { return bound(); }

    // The button under the pointer's down, until the up.
    Button* held() const { return held_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void pointerDown(Vec2 p);
    void pointerUp(Vec2 p);
    void release();
    void hover();
    Button* buttonAt(Vec2 p) const;

    Ref<Button> held_;
    Ref<Button> hovered_;
    Ref<Button> lockedHeld_;  // a closed button under the down: its up gives locked feedback
    // The bound context's current one.
    struct Current {
        UiEventSystem* system = nullptr;
    };
    static UiEventSystem*& bound() { return Context::current().slot<Current>().system; }
};

}  // namespace engine
