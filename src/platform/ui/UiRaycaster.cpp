/*
 * Walks the drawing order backwards, canvases first and then the graphics in each, so the first
 * graphic that contains the point is the one drawn last. ButtonFor then climbs from that graphic
 * to its button, and accepts the null of a miss.
 */
#include "platform/ui/UiRaycaster.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawOrder.h"

namespace engine {

Graphic* UiRaycaster::TopmostAt(Vec2 screenPoint, Vec2 screenSize, const CameraParams* camera) {
    auto canvases = UiDrawOrder::Canvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        bool overlay = (*c)->renderMode() == CanvasRenderMode::Overlay;
        if (!overlay && !camera) continue;
        auto graphics = UiDrawOrder::GraphicsOf(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            // Such a graphic lets the pointer through to whatever lies below it.
            if (!(*g)->raycastTarget()) continue;
            RectTransform* rt = (*g)->rectTransform();
            if (rt && rt->ContainsScreenPoint(screenPoint, overlay ? nullptr : camera, screenSize)) return *g;
        }
    }
    return nullptr;
}

Button* UiRaycaster::ButtonFor(const Graphic* graphic) {
    if (!graphic) return nullptr;
    // A disabled button is passed over and the climb goes on. interactable() is not asked here;
    // UiEventSystem tests it to tell a press from a locked one.
    for (const Transform* t = &graphic->transform(); t; t = t->parent())
        if (auto* b = t->object().GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

}  // namespace engine
