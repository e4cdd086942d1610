#include "platform/ui/UiRaycaster.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawOrder.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The button's rectangle on the screen, widened to `reach` about its middle where smaller.
bool InReach(const RectTransform& rt, Vec2 p, float reach) {
    auto corners = rt.worldCorners();
    Vec2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    Vec2 mid = (lo + hi) * 0.5f;
    Vec2 half{std::max(hi.x - lo.x, reach) * 0.5f, std::max(hi.y - lo.y, reach) * 0.5f};
    return std::fabs(p.x - mid.x) <= half.x && std::fabs(p.y - mid.y) <= half.y;
}

// The graphics that take the pointer, topmost first: `visit(graphic, its rectangle, whether
// on an overlay canvas)` until it returns true; that graphic, or null.
template <class Visit> Graphic* FirstTopDown(const CameraParams* camera, Visit visit) {
    auto canvases = UiDrawOrder::Canvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        bool overlay = (*c)->renderMode() == CanvasRenderMode::Overlay;
        if (!overlay && !camera) continue;
        auto graphics = UiDrawOrder::GraphicsOf(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            RectTransform* rt = (*g)->raycastTarget() ? (*g)->rectTransform() : nullptr;
            if (rt && visit(**g, *rt, overlay)) return *g;
        }
    }
    return nullptr;
}
}  // namespace

Graphic* UiRaycaster::TopmostAt(Vec2 screenPoint, Vec2 screenSize, const CameraParams* camera) {
    return FirstTopDown(camera, [&](const Graphic&, const RectTransform& rt, bool overlay) {
        return rt.ContainsScreenPoint(screenPoint, overlay ? nullptr : camera, screenSize);
    });
}

Button* UiRaycaster::ButtonWithin(Vec2 screenPoint, Vec2 screenSize, const CameraParams* camera, float reach) {
    Button* reached = nullptr;
    Graphic* hit = FirstTopDown(camera, [&](const Graphic& g, const RectTransform& rt, bool overlay) {
        if (rt.ContainsScreenPoint(screenPoint, overlay ? nullptr : camera, screenSize)) return true;
        Button* b = overlay ? ButtonFor(&g) : nullptr;
        if (b && InReach(rt, screenPoint, reach)) reached = b;
        return reached != nullptr;
    });
    return reached ? reached : ButtonFor(hit);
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
