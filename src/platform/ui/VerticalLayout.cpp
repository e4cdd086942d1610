#include "platform/ui/VerticalLayout.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayout::Describe(Fields<VerticalLayout>& f) {
    f.field("padding", &VerticalLayout::padding_).field("spacing", &VerticalLayout::spacing_);
}

void VerticalLayout::OnTransformChanged() {
    // Our own writes to the children come back here through their transforms' parent.
    if (!arranging_) Arrange();
}

void VerticalLayout::Arrange() {
    auto* panel = object().GetComponent<RectTransform>();
    if (!panel || arranging_) return;
    arranging_ = true;
    float top = padding_;  // distance below the panel's top edge
    for (Transform* t : transform().children()) {
        auto* r = t->object().GetComponent<RectTransform>();
        if (!r) continue;
        // Hung from the middle of the top edge, the rectangle's size is its own.
        const Vec2 topMiddle{0.5f, 1};
        if (r->anchorMin() != topMiddle || r->anchorMax() != topMiddle) r->setAnchors(topMiddle, topMiddle);
        Vec2 size = r->size(), pivot = r->pivot();
        Vec2 want{(pivot.x - 0.5f) * size.x, -top - (1 - pivot.y) * size.y};
        if (r->anchoredPosition() != want) r->setAnchoredPosition(want);
        top += size.y + spacing_;
    }
    arranging_ = false;
}

}  // namespace engine
