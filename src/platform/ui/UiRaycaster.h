#pragma once
// Finds what the pointer is on: the topmost graphic that takes the pointer under a screen
// point, and the button that a press there belongs to.
#include "platform/base/Math.h"

namespace engine {

struct CameraParams;
class Button;
class Graphic;

class UiRaycaster {
public:
    // Overlay canvases by screen pixels; world-space ones through the camera's ray
    // (skipped when camera is null).
    static Graphic* TopmostAt(Vec2 screenPoint, Vec2 screenSize, const CameraParams* camera);
    // The nearest active, enabled button on the graphic's object or above it; null when
    // there is none, so that a plain graphic on top takes the press and blocks it.
    static Button* ButtonFor(const Graphic* graphic);
    // The button a press at the point belongs to, where a button's touch target on an
    // overlay canvas reaches at least `reach` pixels across and up around its middle (a
    // fingertip's size on a phone, however small the button is drawn). A graphic that
    // takes the pointer itself still wins where it is drawn over the reach.
    static Button* ButtonWithin(Vec2 screenPoint, Vec2 screenSize, const CameraParams* camera, float reach);
};

}  // namespace engine
