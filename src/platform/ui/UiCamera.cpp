#include "platform/ui/UiCamera.h"

namespace engine {

std::optional<CameraParams> UiCamera::Main() { return s_source ? s_source() : std::nullopt; }

void UiCamera::SetMainCameraSource(Source source) { s_source = std::move(source); }

Vec2 UiCamera::ScreenSize() { return s_screen; }

void UiCamera::SetScreenSize(Vec2 pixels) {
    // A minimised window reports nothing; keep the last real size.
    if (pixels.x > 0 && pixels.y > 0) s_screen = pixels;
}

}  // namespace engine
