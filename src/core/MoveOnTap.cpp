#include "core/MoveOnTap.h"

#include "platform/input/Input.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRaycaster.h"

using namespace engine;

bool TappedToMoveOn() {
    if (!Input::GetMouseButtonDown(0)) return false;
    auto camera = UiCamera::Main();
    const Graphic* top = UiRaycaster::TopmostAt(Input::mousePosition(), UiCamera::ScreenSize(), camera ? &*camera : nullptr);
    return UiRaycaster::ButtonFor(top) == nullptr;
}
