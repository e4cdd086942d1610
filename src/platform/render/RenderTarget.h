#pragma once
// A picture the size of the screen that keeps what was drawn into it from frame to frame
// (a window's own back buffer need not), so that a frame may redraw only what changed and
// then be copied to the window whole. Colour and depth, in the open GL context.
namespace engine {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Draws go into the target from here on, made (again) at this size when needed. False,
    // with one error line, when the context cannot make one; draws then go to the window.
    bool bind(int width, int height);
    // Draws go to the window again.
    static void BindWindow();
    // Copies the whole target to the window's back buffer, and leaves the window bound.
    void copyToWindow() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, context_ = 0;
    int width_ = 0, height_ = 0;
    unsigned failedContext_ = 0;
};

}  // namespace engine
