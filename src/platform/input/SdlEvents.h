#pragma once
// Turns SDL's events into input events; reports quit and window size changes.
#include <functional>

union SDL_Event;

namespace engine {

class SdlEvents {
public:
    struct Handlers {
        std::function<void()> quit{};
        std::function<void(int, int)> resized{};  // drawable pixels
        std::function<void()> fullScreen{};        // F11: full screen and back
    };
    // screenHeight and pixel scale convert SDL's top-left window coordinates to our
    // bottom-left drawable pixels.
    static void Poll(int drawableWidth, int drawableHeight, float pixelScale, const Handlers& h);
    // Game controllers, hot-plugged: SDL announces each one plugged in (also those in at
    // the start) and each one pulled out; a window opens them, headless runs do not.
    static void OpenControllers();
    static void CloseControllers();
    static int ControllerCount();
    // One event that carries no position (controllers); Poll passes these on.
    static void Handle(const SDL_Event& ev);
};

}  // namespace engine
