#pragma once
// A post pass over the screen: a part of the bound framebuffer copied into a texture of its
// own, then drawn back through a fragment program over the whole screen (a scissor keeps
// it to a part). What the edge smoother and the world's upscaling share: the program built
// once a context, the texture sized to what it holds, the screen's quad.
#include "platform/render/Shader.h"

namespace engine {

class ScreenCopyPass {
public:
    // `fragmentShader` reads the copy from the sampler uFrame, on texture unit 0.
    ScreenCopyPass(const char* name, const char* fragmentShader) : name_(name), fragment_(fragmentShader) {}
    ~ScreenCopyPass();
    ScreenCopyPass(const ScreenCopyPass&) = delete;
    ScreenCopyPass& operator=(const ScreenCopyPass&) = delete;

    // The program built and the texture `width` x `height` (linear, clamped), bound on
    // unit 0. False when the program cannot be built in this context (said once).
    bool ready(int width, int height);
    // The rectangle of the bound framebuffer into the texture, at the same place.
    void copy(int x, int y, int width, int height) const;
    // The lower left `width` x `height` of the bound framebuffer into the texture through a
    // framebuffer blit, which also resolves a multisampled one (a plain copy cannot read
    // one); the bindings are left as they were.
    void copyResolved(int width, int height);
    // The program in use, its sampler on unit 0: set its other uniforms, then draw().
    void use() const;
    int uniform(const char* name) const { return shader_.uniform(name); }
    // The quad over the whole screen, through the program.
    void draw() const;

private:
    void release();

    const char* name_;
    const char* fragment_;
    Shader shader_;
    unsigned texture_ = 0, vao_ = 0, vbo_ = 0, framebuffer_ = 0, context_ = 0, brokenContext_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
