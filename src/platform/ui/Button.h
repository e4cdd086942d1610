#pragma once
// A pressable rectangle. The event system presses it when the pointer goes down and up
// on it (the topmost graphic there being this button's or one below it in the tree);
// a press calls its bound operations in order, then the listeners added in code. A press
// while not interactable calls only its `onLockedClick` operations (feedback for a closed
// button). Its target graphic is tinted by state (normal, hovered by a mouse, held, or not
// interactable), and the button grows a little under a hovering mouse and shrinks a
// little while held, so that it answers the pointer.
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/BoundOperation.h"
#include "platform/ui/Graphic.h"
#include <vector>

namespace engine {

class Button : public Component {
public:
    static void Describe(Fields<Button>& f);

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The keys may reach it: it presses, or a closed one answers with its locked feedback.
    bool focusable() const { return interactable_ || !onLockedClick_.empty(); }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    const std::vector<BoundOperation>& onClick() const { return onClick_; }

    // What a completed press does; nothing when not interactable.
    void Press();
    // A completed press while not interactable: the `onLockedClick` operations.
    void PressLocked();
    // Held under the pointer (the event system says so).
    void setHeld(bool held);
    bool held() const { return held_; }
    // Under a mouse that points at it (the event system says so).
    void setHovered(bool hovered);
    bool hovered() const { return hovered_; }

    void OnFieldsLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void applyTint();

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Color normalColor_{1, 1, 1, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    Color hoverColor_{0.93f, 0.97f, 1, 1};
    float hoverScale_ = 1.06f, pressedScale_ = 0.93f;  // 1: no change of size
    std::vector<BoundOperation> onClick_;
    std::vector<BoundOperation> onLockedClick_;
    bool held_ = false;
    bool hovered_ = false;
    float shownScale_ = 1;  // the factor now applied to the object's own scale
};

}  // namespace engine
