/*
 * Keeps an overlay root canvas matched to the screen. Loading, enabling and each Update call Fit,
 * which returns early while the screen size equals fitted_. Otherwise it derives a scale factor
 * from the reference resolution, then sets the Transform and the rectangle.
 */
#include "platform/ui/Canvas.h"
#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCamera.h"
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

void FieldReader<CanvasRenderMode>::read(const nlohmann::json& v, CanvasRenderMode& out, LoadContext& ctx) {
    // On an unknown value `out` keeps what it had.
    if (v == "Overlay") out = CanvasRenderMode::Overlay;
    else if (v == "WorldSpace") out = CanvasRenderMode::WorldSpace;
    else ctx.error("expected \"Overlay\" or \"WorldSpace\", got " + JsonKind(v));
}

void Canvas::Describe(Fields<Canvas>& f) {
    f.field("renderMode", &Canvas::renderMode_)
     .field("referenceResolution", &Canvas::referenceResolution_)
     .field("matchWidthOrHeight", &Canvas::match_)
     .field("sortingOrder", &Canvas::sortingOrder_);
}

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    // Written as a negated test so that NaN sizes also give 1.
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1;
    // Averaging in log space makes a screen twice as wide and half as high come out at 1.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // With reference 1280x720, screen 2560x720 and match 0.5 the logs are 1 and 0, giving 2^0.5,
    // about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
}

void Canvas::setRenderMode(CanvasRenderMode m) {
    renderMode_ = m;
    // Forgets the last fitted size, or Fit would take an unchanged screen as already done.
    fitted_ = {};
    if (m == CanvasRenderMode::WorldSpace) scaleFactor_ = 1;
    else Fit(UiCamera::ScreenSize());
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (p->object().GetComponent<Canvas>()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const { return object().GetComponent<RectTransform>(); }

void Canvas::Fit(Vec2 screen) {
    if (renderMode_ != CanvasRenderMode::Overlay || !isRootCanvas() || screen == fitted_) return;
    RectTransform* rt = rectTransform();
    // Leaves before fitted_ is recorded, so a later frame tries again once there is a
    // RectTransform.
    if (!rt) return;
    fitted_ = screen;
    scaleFactor_ = ScaleFactorFor(screen, referenceResolution_, match_);
    // Screen pixels are the canvas's world space: its pivot on the middle of the screen.
    transform().setRotation(Quat::identity());
    transform().setLocalScale({scaleFactor_, scaleFactor_, 1});
    transform().setPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    rt->setPivot({0.5f, 0.5f});
    // Dividing by the factor cancels the scale: 1600x1200 at match 0 has factor 1.25 and a
    // 1280x960 rectangle, which covers the screen again.
    rt->setSizeDelta({screen.x / scaleFactor_, screen.y / scaleFactor_});
}

void Canvas::OnFieldsLoaded() {
    if (!rectTransform()) Log::Error(object().path() + ": a Canvas needs a RectTransform on the same object");
    Fit(UiCamera::ScreenSize());
}

void Canvas::OnEnable() { Fit(UiCamera::ScreenSize()); }
void Canvas::Update() { Fit(UiCamera::ScreenSize()); }

}  // namespace engine
