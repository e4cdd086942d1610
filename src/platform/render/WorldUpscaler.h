#pragma once
// Draws the world of a frame at a fraction of the screen's pixels and stretches it over the
// whole screen, so that a frame that falls behind costs the rasterizer fewer pixels while
// the interface, drawn after it at the screen's own size, stays sharp. The world is drawn
// into the lower left corner of the bound framebuffer (Renderer sets the viewport), then
// blitted into a texture of its own (resolving a multisampled framebuffer) and drawn back
// over the whole screen, filtered.
#include "platform/render/ScreenCopyPass.h"

namespace engine {

class WorldUpscaler {
public:
    WorldUpscaler();
    WorldUpscaler(const WorldUpscaler&) = delete;
    WorldUpscaler& operator=(const WorldUpscaler&) = delete;

    // Stretches the lower left `drawnWidth` x `drawnHeight` pixels of the bound framebuffer
    // over all of its `width` x `height`. Leaves blending, the depth test and the scissor
    // off, the viewport whole, and its own program, texture and vertex array bound. False,
    // with one error line, when the pass cannot be built in this context.
    bool apply(int drawnWidth, int drawnHeight, int width, int height);

private:
    ScreenCopyPass pass_;
};

}  // namespace engine
