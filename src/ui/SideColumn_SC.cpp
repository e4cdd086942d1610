#include "ui/SideColumn_SC.h"
#include "platform/base/Platform.h"
#include "platform/render/Camera.h"
#include <algorithm>
#include "platform/ui/Canvas.h"

using namespace engine;

void SideColumn_SC::Describe(Fields<SideColumn_SC>& f) {
    f.field("topCentre", &SideColumn_SC::topCentre)
        .field("pitch", &SideColumn_SC::pitch)
        .field("buttons", &SideColumn_SC::buttons)
        .field("places", &SideColumn_SC::places)
        .field("gridMin", &SideColumn_SC::gridMin)
        .field("gridMax", &SideColumn_SC::gridMax);
}

void SideColumn_SC::Update() {
    Vec2 screen = Camera::screenSize();
    if (screen == laidOutFor) return;  // before the lookups: most frames
    Camera* camera = Camera::main();
    auto* canvas = object().GetComponent<Canvas>();
    if (!camera || !canvas) return;
    laidOutFor = screen;
    float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    // The grid in canvas units from the top-left corner (y down is negative).
    Vec3 lo = camera->WorldToScreenPoint({gridMin.x, gridMin.y, 0});
    Vec3 hi = camera->WorldToScreenPoint({gridMax.x, gridMax.y, 0});
    float gridLeft = lo.x / scale, gridTop = (hi.y - screen.y) / scale;
    // On a phone every button is at least a fingertip across, and the column spreads so
    // that no two fingertips overlap.
    const float fingertip = Platform::FingertipPixels() / scale;
    float grow = 1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (RectTransform* rect = buttons[i].get(); rect && rect->size().x > 0 && rect->size().y > 0)
            grow = std::max({grow, fingertip / rect->size().x, fingertip / rect->size().y});
    const float step = pitch * grow;
    const Vec2 top{topCentre.x * grow, topCentre.y * grow};
    for (size_t i = 0; i < buttons.size() && i < places.size(); ++i) {
        RectTransform* rect = buttons[i].get();
        if (!rect) continue;
        rect->transform().setLocalScale({grow, grow, 1});
        Vec2 half = rect->size() * (0.5f * grow);
        Vec2 at{top.x, top.y - step * float(places[i])};
        bool coversGrid = places[i] >= 2 && at.x + half.x > gridLeft && at.y - half.y < gridTop;
        // Along the top instead, beside the home button (the mute button stays under it).
        if (coversGrid) at = {top.x + step * float(places[i] - 1), top.y};
        rect->setAnchoredPosition(at);
    }
}
