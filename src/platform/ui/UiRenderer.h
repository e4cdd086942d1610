#pragma once
// Draws every active canvas. Call it once per frame after the world's meshes, while the
// renderer is still in its world pass:
//   renderer.begin(clear, view, projection);  ... meshes ...
//   UiRenderer::Draw(renderer, &camera, {drawableWidth, drawableHeight});
//   renderer.end();
// World-space canvases go first, with the camera's view and projection (none without a
// camera); then the renderer's overlay pass in screen pixels with the overlay canvases on
// top, in sorting order. Each canvas draws its graphics in hierarchy order. The renderer
// is left in its overlay pass. The size given becomes UiCamera's screen size, so that
// touches are matched against the screen as drawn.
#include "platform/base/Math.h"

namespace engine {

class Renderer;
struct CameraParams;

struct UiDrawStats {
    int canvases = 0;
    int graphics = 0;
};

class UiRenderer {
public:
    static UiDrawStats Draw(Renderer& renderer, const CameraParams* camera, Vec2 screenSize);
};

}  // namespace engine
