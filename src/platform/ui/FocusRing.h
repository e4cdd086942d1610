#pragma once
// The visible focus: a ring drawn over the interface around a rectangle of the screen,
// light inside a dark edge so that it shows on light and on dark pictures alike. The focus
// sets it each frame; the interface's drawing draws it last.
#include "platform/base/Context.h"
#include "platform/ui/RectTransform.h"
#include <optional>

namespace engine {

class Renderer;

class FocusRing {
public:
    static void Show(Rect screen) { rect() = screen; }
    static void Hide() { rect().reset(); }
    static std::optional<Rect> shown() { return rect(); }
    // In the renderer's overlay pass (screen pixels).
    static void Draw(Renderer& renderer, Vec2 screenSize);

    static constexpr Color kLight{1.0f, 0.84f, 0.1f, 1}, kDark{0.05f, 0.08f, 0.2f, 1};

private:
    // The bound context's: each simulation has its own screen.
    struct Shown {
        std::optional<Rect> rect;
    };
    static std::optional<Rect>& rect() { return Context::current().slot<Shown>().rect; }
};

}  // namespace engine
