#pragma once
// Smooths the stair steps along the edges of what was drawn, for a picture of one sample a
// pixel (a software rasterizer offers no multisampling): a post pass over a part of the
// screen that finds edges by the contrast of each pixel's lightness with its neighbours'
// and blends along them. It copies that part of the bound framebuffer into a texture of
// its own and draws it back through the pass; pixels where nothing contrasts come back as
// they were.
#include "platform/render/PixelRect.h"
#include "platform/render/ScreenCopyPass.h"

namespace engine {

class EdgeSmoother {
public:
    EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    EdgeSmoother& operator=(const EdgeSmoother&) = delete;

    // Smooths `area` of the bound framebuffer, `width` x `height` pixels. Leaves blending,
    // the depth test and the scissor off, and its own program, texture and vertex array
    // bound: the caller sets its own again. False, with one error line, when the pass
    // cannot be built in this context.
    bool apply(const PixelRect& area, int width, int height);

private:
    ScreenCopyPass pass_;
};

}  // namespace engine
