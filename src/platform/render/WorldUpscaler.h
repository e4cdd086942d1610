#pragma once
// Draws the world of a frame at a fraction of the screen's pixels and stretches it over the
// whole screen, so that a frame that falls behind costs the rasterizer fewer pixels while
// the interface, drawn after it at the screen's own size, stays sharp. The world is drawn
// into the lower left corner of the bound framebuffer (Renderer sets the viewport), then
// copied into a texture of its own and drawn back over the whole screen, filtered.
#include "platform/render/Shader.h"

namespace engine {

class WorldUpscaler {
public:
    WorldUpscaler() = default;
    ~WorldUpscaler();
    WorldUpscaler(const WorldUpscaler&) = delete;
    WorldUpscaler& operator=(const WorldUpscaler&) = delete;

    // Stretches the lower left `drawnWidth` x `drawnHeight` pixels of the bound framebuffer
    // over all of its `width` x `height`. Leaves blending, the depth test and the scissor
    // off, the viewport whole, and its own program, texture and vertex array bound. False,
    // with one error line, when the pass cannot be built in this context.
    bool apply(int drawnWidth, int drawnHeight, int width, int height);

private:
    bool ready(int drawnWidth, int drawnHeight);
    void release();

    Shader shader_;
    int screenUniform_ = -1, frameUniform_ = -1;
    unsigned texture_ = 0, vao_ = 0, vbo_ = 0, context_ = 0, brokenContext_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
