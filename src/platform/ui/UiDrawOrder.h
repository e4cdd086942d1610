#pragma once
// The order in which the interface is drawn, and so, backwards, the order in which the
// pointer finds what lies on top: world-space canvases, then overlay canvases, each group
// by sorting order (ties in scene order); inside a canvas its graphics in hierarchy order,
// a parent before its children, children in sibling order.
#include <vector>

namespace engine {

class Canvas;
class Graphic;

class UiDrawOrder {
public:
    // Active, enabled root canvases in drawing order.
    static std::vector<Canvas*> Canvases();
    // The canvas's active, enabled graphics in drawing order.
    static std::vector<Graphic*> GraphicsOf(const Canvas& canvas);
};

}  // namespace engine
