/*
 * Combines a graphic's colour with its tint and finds the rectangle it is drawn in.
 */
#include "platform/ui/Graphic.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Color Graphic::drawnColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const {
    // Only a found rectangle is remembered; a miss is looked up again on the next call.
    if (!rect_) rect_ = object().GetComponent<RectTransform>();
    return rect_;
}

void Graphic::OnFieldsLoaded() {
    if (!rectTransform()) Log::Error(object().path() + ": " + typeName() + " needs a RectTransform on the same object");
}

}  // namespace engine
