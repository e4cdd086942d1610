#pragma once
// An interface rectangle laid out from its parent rectangle by anchors and a pivot:
//   size  = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot position in the parent's space (origin at the parent's pivot)
//         = lerp(anchor corners by pivot) + anchoredPosition
// The rectangle spans -pivot * size .. (1 - pivot) * size around the object's origin,
// which is kept on the pivot: Transform::position() is the pivot's world position.
// Local scale and the rotation about the screen normal come from the Transform.
// A rectangle whose parent has none (a canvas, a root) is placed by its Transform and
// its anchoredPosition reads as its local x, y.
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TransformListener.h"
#include <array>

namespace engine {

struct CameraParams;

struct Rect {
    Vec2 min, size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component, public TransformListener {
public:
    static void Describe(Fields<RectTransform>& f);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 pivot() const { return pivot_; }
    // Each setter lays out this rectangle and every rectangle below it at once.
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setPivot(Vec2 v);

    // The laid-out size and the rectangle in the object's local space.
    Vec2 size() const { return size_; }
    Rect rect() const { return {pivot_ * size_ * -1.0f, size_}; }
    // World corners: bottom left, bottom right, top right, top left.
    std::array<Vec3, 4> worldCorners() const;
    // A ray from (x, y, -100) along +z meets the rectangle within its bounds. No camera.
    bool HitByDepthRay(Vec2 worldXY) const;
    // Overlay canvases (camera null): the screen point in canvas pixels; world-space ones:
    // the camera's ray through the pixel.
    bool ContainsScreenPoint(Vec2 screenPoint, const CameraParams* camera, Vec2 screenSize) const;
    // A ray (or, when `line`, the whole line) meets the rectangle; `local` gets the point
    // in the rectangle's local space.
    bool Intersects(Vec3 origin, Vec3 direction, bool line, Vec2* local = nullptr) const;

    // The rectangle of the parent object, or null at a root.
    RectTransform* parentRect() const;
    // Lays out this rectangle and its subtree from the parent as it is now.
    void Layout();

    void OnFieldsLoaded() override;
    void OnTransformChanged() override;

private:
    void layoutSelf();
    Vec2 anchorReference(const RectTransform* parent) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};

    Vec2 size_{100, 100};
    // What the last layout wrote, to tell our own moves from someone else's.
    bool laidOut_ = false;
    bool layingOut_ = false;
    Vec2 writtenLocal_{};
    const RectTransform* laidOutParent_ = nullptr;
};

}  // namespace engine
