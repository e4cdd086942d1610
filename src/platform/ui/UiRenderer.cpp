#include "platform/ui/UiRenderer.h"
#include "platform/render/CameraMath.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiDrawOrder.h"

namespace engine {
namespace {

void drawCanvas(Renderer& renderer, const Canvas& canvas, UiDrawStats& stats) {
    ++stats.canvases;
    for (Graphic* g : UiDrawOrder::GraphicsOf(canvas)) {
        g->Draw(renderer);
        ++stats.graphics;
    }
}

}  // namespace

UiDrawStats UiRenderer::Draw(Renderer& renderer, const CameraParams* camera, Vec2 screenSize) {
    UiDrawStats stats;
    // The screen drawn on is the one the pointer is matched against from now on.
    UiCamera::SetScreenSize(screenSize);
    auto canvases = UiDrawOrder::Canvases();
    if (camera) {
        float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
        renderer.setCamera(CameraMath::ViewMatrix(*camera), CameraMath::ProjectionMatrix(*camera, aspect));
        for (Canvas* c : canvases)
            if (c->renderMode() == CanvasRenderMode::WorldSpace) drawCanvas(renderer, *c, stats);
    }
    renderer.beginOverlay(screenSize.x, screenSize.y);
    for (Canvas* c : canvases)
        if (c->renderMode() == CanvasRenderMode::Overlay) {
            c->Fit(UiCamera::ScreenSize());
            drawCanvas(renderer, *c, stats);
        }
    FocusRing::Draw(renderer, screenSize);
    return stats;
}

}  // namespace engine
