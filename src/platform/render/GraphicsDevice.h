#pragma once
// The window and its OpenGL 3.3 core context. Windowed: a resizable, high-DPI aware SDL
// window with vsync, opened no larger than the display's usable area (same shape), that
// goes full screen and back. Headless: a hidden window on SDL's offscreen driver (Mesa draws it
// with no display), for screenshots and tests. One device is open at a time.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct GraphicsDeviceOptions {
    std::string title = "Game";
    std::string windowClass = "";  // X11 WM_CLASS and Wayland app id; "" = the program's name
    std::string iconFile = "";     // a PNG file for the window's icon; "" = none
    int width = 1280;
    int height = 720;
    bool headless = false;
    // Windowed only: wait for the display in present(); headless never waits.
    bool vsync = true;
};

class GraphicsDevice {
public:
    GraphicsDevice() = default;
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // False, with one error line, when no window or GL 3.3 core context can be made.
    bool open(const GraphicsDeviceOptions& options = {});
    void close();
    bool isOpen() const { return context_ != nullptr; }
    bool headless() const { return options_.headless; }

    // The window in screen units and the drawable in pixels (larger on high-DPI screens).
    int width() const;
    int height() const;
    // Windowed only: the whole display (the desktop's own resolution) and back.
    void toggleFullScreen();
    bool fullScreen() const;
    int drawableWidth() const;
    int drawableHeight() const;

    // Shows the frame. Windowed, it then sleeps out the rest of the display's frame
    // period, so that a screen whose vsync is not honoured never spins a core.
    void present();
    // A frame with nothing new to show: the window keeps its picture; windowed, the rest
    // of the frame period is slept out as present() would.
    void skipFrame();
    // Seconds between the last two present() calls, sleep included.
    float lastFrameSeconds() const { return lastFrameSeconds_; }

    // The drawn frame, read before present(): RGBA, rows bottom first (GL order), so the
    // pixel (x, y) with y up is at index 4 * (y * drawableWidth() + x).
    std::vector<std::uint8_t> readPixels() const;
    // Writes the drawn frame as a PNG, top row first. False, with one error line, if no
    // device is open or the file cannot be written.
    bool screenshot(const std::string& path) const;

    // "OpenGL <version> on <renderer>" for diagnostics.
    std::string description() const;
    // The context draws on the processor (a software rasterizer such as Mesa's).
    bool softwareRasterizer() const;
    // The context's GL version as major * 10 + minor (33 for 3.3), 0 with none open.
    int glVersion() const;
    SDL_Window* window() const { return window_; }

private:
    void setIcon(const std::string& file);
    void waitOutFramePeriod();

    GraphicsDeviceOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    double framePeriod_ = 1.0 / 60.0;
    std::chrono::steady_clock::time_point lastPresent_{};
    float lastFrameSeconds_ = 0;
};

}  // namespace engine
