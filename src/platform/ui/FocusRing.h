#pragma once
// The visible focus: a ring drawn over the interface around a rectangle of the screen,
// light inside a dark edge so that it shows on light and on dark pictures alike. The focus
// sets it each frame; the interface's drawing draws it last.
#include "platform/ui/RectTransform.h"
#include <optional>

namespace engine {

class Renderer;

class FocusRing {
public:
    static void Show(Rect screen) { s_rect = screen; }
    static void Hide() { s_rect.reset(); }
    static std::optional<Rect> shown() { return s_rect; }
    // In the renderer's overlay pass (screen pixels).
    static void Draw(Renderer& renderer, Vec2 screenSize);

    static constexpr Color kLight{1.0f, 0.84f, 0.1f, 1}, kDark{0.05f, 0.08f, 0.2f, 1};

private:
    static inline std::optional<Rect> s_rect;
};

}  // namespace engine
