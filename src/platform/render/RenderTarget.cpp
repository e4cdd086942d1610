/*
 * Keeps an offscreen picture with colour and depth, multisampled where the context allows, and
 * copies it to the window. A frame calls bind, draws, then calls copyToWindow; bind makes new
 * storage only when the size or the GL context has changed. With several samples there is a
 * second, one-sample picture in between, which unresolved_ keeps up to date piece by piece. What a
 * context turned out not to support is remembered by its number, so a new context is tried afresh.
 */
#include "platform/render/RenderTarget.h"
#include "platform/base/Log.h"
#include "platform/render/GlFunctions.h"
#include <algorithm>

namespace engine {

RenderTarget::~RenderTarget() { release(); }

// GL names mean something only in the context that made them. After a context change they are just
// forgotten, since deleting them could hit objects of the new one. failedContext_ and
// singleContext_ stay set, so bind still knows what didn't work.
void RenderTarget::release() {
    if (framebuffer_ && context_ == GlFunctions::context()) {
        gl::DeleteFramebuffers(1, &framebuffer_);
        gl::DeleteRenderbuffers(1, &colour_);
        gl::DeleteRenderbuffers(1, &depth_);
        if (resolvedFramebuffer_) {
            gl::DeleteFramebuffers(1, &resolvedFramebuffer_);
            gl::DeleteRenderbuffers(1, &resolvedColour_);
        }
    }
    framebuffer_ = colour_ = depth_ = context_ = 0;
    resolvedFramebuffer_ = resolvedColour_ = 0;
    unresolved_ = {};
    width_ = height_ = 0;
}

namespace {

// Colour and depth storage with this many samples (1: plain); whether the framebuffer is whole.
bool Attach(unsigned framebuffer, unsigned colour, unsigned depth, int samples, int width, int height) {
    auto storage = [&](unsigned buffer, unsigned format) {
        gl::BindRenderbuffer(GL_RENDERBUFFER, buffer);
        if (samples > 1) gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        else gl::RenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    };
    storage(colour, GL_RGBA8);
    storage(depth, GL_DEPTH_COMPONENT24);
    // The framebuffer stays bound on return, and bind relies on that when it draws with one
    // sample.
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

bool RenderTarget::bind(int width, int height) {
    unsigned context = GlFunctions::context();
    if (context == 0 || width <= 0 || height <= 0) return false;
    if (framebuffer_ && context_ == context && width == width_ && height == height_) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    // A failed context is not tried again, which keeps the error to one line instead of one per
    // frame.
    if (failedContext_ == context) return false;
    release();
    gl::GenFramebuffers(1, &framebuffer_);
    gl::GenRenderbuffers(1, &colour_);
    gl::GenRenderbuffers(1, &depth_);
    context_ = context;
    int most = 1;
    if (wanted_ > 1 && singleContext_ != context) gl::GetIntegerv(GL_MAX_SAMPLES, &most);
    // most stays 1 unless it was asked for, which forces one sample. Wanting 4 where 8 are
    // possible gives 4; wanting 16 gives 8.
    samples_ = std::max(1, std::min(wanted_, most));
    bool whole = Attach(framebuffer_, colour_, depth_, samples_, width, height);
    if (!whole && samples_ > 1) {  // no multisampling at this size or format: one sample
        singleContext_ = context;
        samples_ = 1;
        // The same buffers get new storage, so nothing has to be made again.
        whole = Attach(framebuffer_, colour_, depth_, 1, width, height);
    }
    if (!whole) {
        Log::Error("Render target of " + std::to_string(width) + "x" + std::to_string(height) + " not available; drawing to the window");
        release();
        failedContext_ = context;
        BindWindow();
        return false;
    }
    width_ = width;
    height_ = height;
    if (samples_ > 1) {
        // Resolving only what was drawn needs a one-sample picture that keeps the rest.
        gl::GenFramebuffers(1, &resolvedFramebuffer_);
        gl::GenRenderbuffers(1, &resolvedColour_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, resolvedColour_);
        gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        gl::BindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer_);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolvedColour_);
        // Not fatal: with the names back at 0, copyToWindow resolves straight into the window.
        if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            gl::DeleteFramebuffers(1, &resolvedFramebuffer_);
            gl::DeleteRenderbuffers(1, &resolvedColour_);
            resolvedFramebuffer_ = resolvedColour_ = 0;
        }
        // The new one-sample picture holds nothing yet, so the first copy must resolve all of it.
        unresolved_ = PixelRect::Of(width, height);
        gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    }
    return true;
}

void RenderTarget::BindWindow() {
    if (GlFunctions::context()) gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool RenderTarget::copyToWindow() {
    if (!framebuffer_ || context_ != GlFunctions::context()) return true;
    // Old errors are cleared first, so that the checks below see only what the blits cause.
    while (gl::GetError() != GL_NO_ERROR) {}
    bool refused = false;
    if (resolvedFramebuffer_) {
        const PixelRect r = unresolved_;
        // Emptied before the copy: pixels outside r are still in the resolved picture from earlier
        // calls, and an empty r skips the resolve.
        unresolved_ = {};
        if (!r.empty()) {
            gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
            gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFramebuffer_);
            gl::BlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            refused = gl::GetError() != GL_NO_ERROR;
        }
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer_);
    } else {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    }
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!refused) {
        gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // A window whose format differs from the target's may refuse to take the samples
        // resolved: from then on one sample, the picture made again by the next frame.
        refused = samples_ > 1 && gl::GetError() != GL_NO_ERROR;
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (refused) {
        Log::Info("Multisampled picture not taken by the window; drawing with one sample");
        // Must come before release(), which sets context_ to 0. The next bind then finds no
        // framebuffer and builds one with a single sample; false tells the caller that the window
        // did not get this picture.
        singleContext_ = context_;
        release();
        return false;
    }
    return true;
}

}  // namespace engine
