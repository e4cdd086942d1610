#include "platform/ui/FocusRing.h"
#include "platform/render/Renderer.h"
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Four bars around [min, max], `width` thick, just outside it.
void Frame(Renderer& r, Vec2 min, Vec2 max, float width, Color c) {
    r.drawRect({min.x - width, min.y - width}, {max.x + width, min.y}, nullptr, c);
    r.drawRect({min.x - width, max.y}, {max.x + width, max.y + width}, nullptr, c);
    r.drawRect({min.x - width, min.y}, {min.x, max.y}, nullptr, c);
    r.drawRect({max.x, min.y}, {max.x + width, max.y}, nullptr, c);
}

}  // namespace

void FocusRing::Draw(Renderer& renderer, Vec2 screenSize) {
    const std::optional<Rect>& shownRect = rect();
    if (!shownRect) return;
    // Thick enough to see from a sofa on a large screen, thin on a phone's.
    float light = std::max(3.0f, std::round(std::min(screenSize.x, screenSize.y) / 180));
    float dark = std::max(2.0f, std::round(light / 2));
    Vec2 min = shownRect->min, max = shownRect->max();
    Frame(renderer, {min.x - light, min.y - light}, {max.x + light, max.y + light}, dark, kDark);
    Frame(renderer, min, max, light, kLight);
    Frame(renderer, {min.x + dark, min.y + dark}, {max.x - dark, max.y - dark}, dark, kDark);
}

}  // namespace engine
