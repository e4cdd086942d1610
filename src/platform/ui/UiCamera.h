#pragma once
// What the interface needs to know of the screen and the main camera. The drawing part
// sets both: the screen size whenever its drawable changes, the camera as a source asked
// on each use (the camera component lives elsewhere). Without a window the size is the
// configured one (1280x720 unless set).
#include "platform/base/Context.h"
#include "platform/base/Math.h"
#include "platform/render/CameraMath.h"
#include <functional>
#include <optional>

namespace engine {

class UiCamera {
public:
    using Source = std::function<std::optional<CameraParams>()>;

    // The main camera now, or none (no camera in the scene, or no source set).
    static std::optional<CameraParams> Main();
    static void SetMainCameraSource(Source source);

    // Pixels, origin bottom left, as touches and the pointer give them.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

private:
    // The bound context's: each simulation has its own screen.
    struct Screen {
        Source source;
        Vec2 screen{1280, 720};
    };
    static Screen& screen() { return engine::Context::current().slot<Screen>(); }
};

}  // namespace engine
