#pragma once
// The root of an interface tree. Overlay: drawn over everything in screen pixels, its
// rectangle sized by the "scale with screen size" rule (a reference resolution and a
// match between width and height). WorldSpace: its own rectangle in world units, drawn
// and hit through the main camera. A canvas inside another canvas is only a rectangle.
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { Overlay, WorldSpace };

template <> struct FieldReader<CanvasRenderMode> {
    static void read(const nlohmann::json& v, CanvasRenderMode& out, LoadContext& ctx);
};

class Canvas : public Component {
public:
    static void Describe(Fields<Canvas>& f);

    CanvasRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(CanvasRenderMode m);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return match_; }

    // 2^lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match); 1 for empty sizes.
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
    // Overlay: the screen's scale factor; world space: 1.
    float scaleFactor() const { return scaleFactor_; }
    // Overlay roots: size the rectangle to the screen (nothing when it has not changed).
    void Fit(Vec2 screenSize);
    // No canvas above it.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    void OnFieldsLoaded() override;
    void OnEnable() override;
    void Update() override;

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::Overlay;
    Vec2 referenceResolution_{1280, 720};
    float match_ = 0;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    Vec2 fitted_{};
};

}  // namespace engine
