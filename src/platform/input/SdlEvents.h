#pragma once
// Turns SDL's events into input events; reports quit and window size changes.
#include <functional>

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
};

}  // namespace engine
