#include "platform/ui/UiCamera.h"

namespace engine {

std::optional<CameraParams> UiCamera::Main() { return screen().source ? screen().source() : std::nullopt; }

void UiCamera::SetMainCameraSource(Source source) { screen().source = std::move(source); }

Vec2 UiCamera::ScreenSize() { return screen().screen; }

void UiCamera::SetScreenSize(Vec2 pixels) {
    // A minimised window reports nothing; keep the last real size.
    if (pixels.x > 0 && pixels.y > 0) screen().screen = pixels;
}

}  // namespace engine
