#pragma once
// The base of what an interface draws (images, texts): a colour (alpha used), whether it
// takes the pointer, and a tint that a button multiplies in for its state.
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace engine {

class Renderer;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // colour * tint, as drawn.
    Color drawnColor() const;
    // The rectangle on the same object; null (with an error line at load) when missing.
    RectTransform* rectTransform() const;

    // Draws in the renderer's current pass; the rectangle's world space is that pass's.
    virtual void Draw(Renderer& renderer) const = 0;

    void OnFieldsLoaded() override;

protected:
    template <class T> static void DescribeGraphic(Fields<T>& f) {
        f.field("color", &T::color_).field("raycastTarget", &T::raycastTarget_);
    }
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    Color tint_{1, 1, 1, 1};

private:
    mutable RectTransform* rect_ = nullptr;  // components stay with their object
};

}  // namespace engine
