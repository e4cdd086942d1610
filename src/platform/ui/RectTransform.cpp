/*
 * Lays out rectangles from parent to child and tests points and rays against the result. Setters
 * store a value and call Layout, which writes the pivot's place into the Transform. Moves made
 * elsewhere arrive through OnTransformChanged and are turned back into an anchored position.
 * layingOut_ marks our own writes, and writtenLocal_ and laidOutParent_ show what changed since
 * the last layout.
 */
#include "platform/ui/RectTransform.h"
#include "platform/render/CameraMath.h"
#include "platform/scene/Object.h"
#include <cmath>

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.field("anchorMin", &RectTransform::anchorMin_)
     .field("anchorMax", &RectTransform::anchorMax_)
     .field("anchoredPosition", &RectTransform::anchoredPosition_)
     .field("size", &RectTransform::sizeDelta_)
     .field("pivot", &RectTransform::pivot_);
}

void RectTransform::setAnchorMin(Vec2 v) { anchorMin_ = v; Layout(); }
void RectTransform::setAnchorMax(Vec2 v) { anchorMax_ = v; Layout(); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Layout();
}
void RectTransform::setSizeDelta(Vec2 v) { sizeDelta_ = v; Layout(); }
void RectTransform::setPivot(Vec2 v) { pivot_ = v; Layout(); }

void RectTransform::setAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    if (!parentRect()) {
        // A root is placed by its Transform; keep the two in step.
        Vec3 p = transform().localPosition();
        layingOut_ = true;
        // Must come before Layout, which at a root reads anchoredPosition_ back from the Transform
        // and would otherwise lose the new value.
        transform().setLocalPosition({v.x, v.y, p.z});
        layingOut_ = false;
    }
    Layout();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->object().GetComponent<RectTransform>() : nullptr;
}

// For a 400x200 parent with a centred pivot, anchors (0, 0) to (1, 0) and own pivot (0.25, 0), the
// corners are (-200, -100) and (200, -100) and the result is (-100, -100).
Vec2 RectTransform::anchorReference(const RectTransform* parent) const {
    if (!parent) return {};
    Vec2 ps = parent->size_;
    Vec2 parentMin = parent->pivot_ * ps * -1.0f;
    Vec2 a = parentMin + anchorMin_ * ps;
    Vec2 b = parentMin + anchorMax_ * ps;
    return a + (b - a) * pivot_;
}

void RectTransform::layoutSelf() {
    RectTransform* parent = parentRect();
    laidOutParent_ = parent;
    laidOut_ = true;
    Vec3 local = transform().localPosition();
    if (!parent) {
        size_ = sizeDelta_;
        anchoredPosition_ = {local.x, local.y};
        writtenLocal_ = anchoredPosition_;
        return;
    }
    // Stretched anchors make sizeDelta_ a difference: 0 to 1 across a width of 400 with -20 gives
    // 380.
    size_ = (anchorMax_ - anchorMin_) * parent->size_ + sizeDelta_;
    Vec2 pos = anchorReference(parent) + anchoredPosition_;
    writtenLocal_ = pos;
    // Writes nothing when already in place; z is not the layout's to change and is passed through.
    if (local.x != pos.x || local.y != pos.y) {
        layingOut_ = true;
        transform().setLocalPosition({pos.x, pos.y, local.z});
        layingOut_ = false;
    }
}

void RectTransform::Layout() {
    // Itself first, since the children read this size_ and pivot_. The descent stops at a child
    // without a rectangle; one below that counts as a root.
    layoutSelf();
    for (Transform* child : transform().children())
        if (auto* r = child->object().GetComponent<RectTransform>()) r->Layout();
}

void RectTransform::OnFieldsLoaded() { Layout(); }

void RectTransform::OnTransformChanged() {
    if (layingOut_) return;
    // Before the first layout writtenLocal_ holds nothing to compare with, so the fields decide
    // the place.
    if (!laidOut_) {
        Layout();
        return;
    }
    // Someone else moved or re-parented us: the anchored position follows the new place.
    RectTransform* parent = parentRect();
    Vec3 local = transform().localPosition();
    bool moved = local.x != writtenLocal_.x || local.y != writtenLocal_.y;
    // A turn, a rescale or a move in z alone ends here.
    if (!moved && parent == laidOutParent_) return;
    // Solved so that Layout lands on the same spot: local x 50 with reference -100 gives 150. With
    // only the parent changed, the anchored position is kept and the rectangle goes to its place
    // in the new parent.
    if (moved) anchoredPosition_ = Vec2{local.x, local.y} - anchorReference(parent);
    Layout();
}

// Intersects relies on this order: corner 1 ends the bottom edge and corner 3 the left edge, both
// from corner 0.
std::array<Vec3, 4> RectTransform::worldCorners() const {
    Mat4 m = transform().localToWorld();
    Rect r = rect();
    Vec2 hi = r.max();
    return {m.transformPoint({r.min.x, r.min.y, 0}), m.transformPoint({hi.x, r.min.y, 0}),
            m.transformPoint({hi.x, hi.y, 0}), m.transformPoint({r.min.x, hi.y, 0})};
}

bool RectTransform::Intersects(Vec3 origin, Vec3 direction, bool line, Vec2* local) const {
    auto c = worldCorners();
    Vec3 u = c[1] - c[0], v = c[3] - c[0];
    Vec3 n = Cross(u, v);
    // The limit below scales with both lengths, so neither the rectangle's size nor the
    // direction's length affects the test.
    float denom = Dot(n, direction);
    // Seen edge-on (or squashed flat) a rectangle has no inside.
    if (!(std::fabs(denom) > 1e-6f * n.length() * direction.length())) return false;
    float t = Dot(n, c[0] - origin) / denom;
    // A negative t lies behind the origin, which matters for a ray but not for a whole line.
    if (!line && t < 0) return false;
    Vec3 d = origin + direction * t - c[0];
    // The point as a + b along the two edges; the edges need not be square to each other.
    float uu = Dot(u, u), uv = Dot(u, v), vv = Dot(v, v), du = Dot(d, u), dv = Dot(d, v);
    float det = uu * vv - uv * uv;
    if (!(det > 0)) return false;
    // For a 200x100 rectangle and d = (50, 25), du = 10000, dv = 2500 and det = 4e8, so a and b
    // are both 0.25.
    float a = (du * vv - dv * uv) / det;
    float b = (dv * uu - du * uv) / det;
    // Half-open like a rectangle's Contains, so neighbours sharing an edge never both hit.
    if (!(a >= 0 && a < 1 && b >= 0 && b < 1)) return false;
    if (local) {
        Rect r = rect();
        *local = r.min + Vec2{a * r.size.x, b * r.size.y};
    }
    return true;
}

bool RectTransform::HitByDepthRay(Vec2 worldXY) const {
    return Intersects({worldXY.x, worldXY.y, -100}, {0, 0, 1}, false);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, const CameraParams* camera, Vec2 screenSize) const {
    // The whole line is used so that a rectangle's z does not matter on an overlay.
    if (!camera) return Intersects({screenPoint.x, screenPoint.y, 0}, {0, 0, 1}, true);
    CameraMath::Ray ray = CameraMath::ScreenPointToRay(*camera, screenSize, screenPoint);
    return Intersects(ray.origin, ray.direction, false);
}

}  // namespace engine
