#include "platform/render/RenderTarget.h"
#include "platform/base/Log.h"
#include "platform/render/GlFunctions.h"

namespace engine {

RenderTarget::~RenderTarget() { release(); }

void RenderTarget::release() {
    if (framebuffer_ && context_ == GlFunctions::context()) {
        gl::DeleteFramebuffers(1, &framebuffer_);
        gl::DeleteRenderbuffers(1, &colour_);
        gl::DeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = colour_ = depth_ = context_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::bind(int width, int height) {
    unsigned context = GlFunctions::context();
    if (context == 0 || width <= 0 || height <= 0) return false;
    if (framebuffer_ && context_ == context && width == width_ && height == height_) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    if (failedContext_ == context) return false;
    release();
    gl::GenFramebuffers(1, &framebuffer_);
    gl::GenRenderbuffers(1, &colour_);
    gl::GenRenderbuffers(1, &depth_);
    context_ = context;
    gl::BindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render target of " + std::to_string(width) + "x" + std::to_string(height) + " not available; drawing to the window");
        release();
        failedContext_ = context;
        BindWindow();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void RenderTarget::BindWindow() {
    if (GlFunctions::context()) gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::copyToWindow() const {
    if (!framebuffer_ || context_ != GlFunctions::context()) return;
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
