#pragma once
// A picture the size of the screen that keeps what was drawn into it from frame to frame
// (a window's own back buffer need not), so that a frame may redraw only what changed and
// then be copied to the window whole. Colour and depth, in the open GL context; with
// several samples a pixel (smooth slanted edges) where the context offers them, resolved
// into the window by the copy.
#include "platform/render/PixelRect.h"

namespace engine {

class RenderTarget {
public:
    // `samples` per pixel wanted; fewer where the context has fewer, one where it has none.
    explicit RenderTarget(int samples = 1) : wanted_(samples) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Draws go into the target from here on, made (again) at this size when needed. False,
    // with one error line, when the context cannot make one; draws then go to the window.
    bool bind(int width, int height);
    // Draws go to the window again.
    static void BindWindow();
    // With several samples: this part of the picture was drawn since the last copy.
    void markDrawn(const PixelRect& rect) { unresolved_ = unresolved_.united(rect); }
    // Copies the whole target to the window's back buffer, and leaves the window bound.
    // With several samples only the parts drawn since the last copy are resolved, into a
    // one-sample picture kept beside the target; the window gets a plain copy of that.
    // False when the samples could not be resolved: the target is gone and made again,
    // with one sample, by the next bind (its picture starts empty).
    bool copyToWindow();
    int width() const { return width_; }
    int height() const { return height_; }
    // Samples per pixel of the target made last (1: a plain picture).
    int samples() const { return samples_; }
    int samplesWanted() const { return wanted_; }

private:
    void release();

    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, context_ = 0;
    int width_ = 0, height_ = 0;
    unsigned failedContext_ = 0;
    int wanted_ = 1, samples_ = 1;
    unsigned singleContext_ = 0;  // a context that could not multisample: one sample there
    unsigned resolvedFramebuffer_ = 0, resolvedColour_ = 0;  // the one-sample copy (0: none)
    PixelRect unresolved_;
};

}  // namespace engine
