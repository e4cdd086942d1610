/*
 * Each frame it projects a world point through the main camera into canvas units, adds the offset
 * and moves the rectangle there. Place and CanvasPoint take all they need as arguments, so they do
 * not depend on this component's fields.
 */
#include "ui/WorldAnchor_SC.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

void WorldAnchor_SC::Describe(Fields<WorldAnchor_SC>& f) {
    f.field("worldPoint", &WorldAnchor_SC::worldPoint)
     .field("offset", &WorldAnchor_SC::offset)
     .field("followY", &WorldAnchor_SC::followY);
}

bool WorldAnchor_SC::CanvasPoint(const RectTransform& rect, Vec3 world, Vec2& out) {
    Camera* camera = Camera::main();
    Canvas* canvas = nullptr;
    // Climbs to the root without stopping, so with nested canvases the outermost one supplies the
    // scale.
    for (Transform* t = &rect.transform(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) canvas = c;
    if (!camera || !canvas || canvas->scaleFactor() <= 0) return false;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // Pixels to canvas units: at a scale factor of 1.5, pixel 960 becomes 640.
    out = Vec2{screen.x, screen.y} * (1.0f / canvas->scaleFactor());
    return true;
}

void WorldAnchor_SC::Place(RectTransform& rect, Vec3 world, Vec2 offset, bool followY) {
    Vec2 at;
    if (!CanvasPoint(rect, world, at)) return;
    at = at + offset;
    // Keeps the current height, which also discards the offset's y.
    if (!followY) at.y = rect.anchoredPosition().y;
    // Skips the write when nothing moved.
    if (!(rect.anchoredPosition() == at)) rect.setAnchoredPosition(at);
}

void WorldAnchor_SC::Update() {
    if (auto* rect = object().GetComponent<RectTransform>()) Place(*rect, worldPoint, offset, followY);
}
