/*
 * Places a sprite's rectangle in the world. corners() either puts drawnSize() through the object's
 * transform or, with coverView and a camera, uses only its proportions to fill the camera's view,
 * taking nothing from the object's transform but its depth. Without a camera, a coverView sprite
 * falls back to the transform.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.field("sprite", &SpriteRenderer::sprite_)
     .field("color", &SpriteRenderer::color_)
     .field("size", &SpriteRenderer::size_)
     .field("sortingOrder", &SpriteRenderer::sortingOrder_)
     .field("coverView", &SpriteRenderer::coverView_);
}

Vec2 SpriteRenderer::drawnSize() const {
    if (size_.x != 0 || size_.y != 0) return size_;
    // A 200 x 100 picture gives 2 x 1; a missing or zero-high one gives a unit square.
    float shape = sprite_ && sprite_->height() > 0 ? float(sprite_->width()) / float(sprite_->height()) : 1.0f;
    return {shape, 1};
}

void SpriteRenderer::corners(const Camera* camera, Vec3 out[4]) const {
    if (coverView_ && camera) {
        // The view's rectangle at this sprite's depth, grown to the picture's shape.
        Vec3 p = transform().position();
        CameraParams cam = camera->params();
        float depth = (cam.rotation.inverse() * (p - cam.position)).z;
        Vec2 screen = Camera::screenSize();
        Vec3 lo = camera->ScreenToWorldPoint({0, 0, depth});
        Vec3 hi = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        // Drawn where it is converted, however the camera slants its drawing.
        Vec3 centre = (lo + hi) * 0.5f - camera->obliqueOffset(depth);
        Vec3 right = cam.rotation * Vec3{1, 0, 0}, up = cam.rotation * Vec3{0, 1, 0};
        float viewW = std::fabs(Dot(hi - lo, right)), viewH = std::fabs(Dot(hi - lo, up));
        Vec2 shape = drawnSize();
        // A side of zero or less must not reach the divisions below; the view's own shape gives a
        // scale of 1.
        if (shape.x <= 0 || shape.y <= 0) shape = {viewW, viewH};
        // The larger ratio covers both ways: a 16 x 9 view and a 4 x 3 shape give max(4, 3) = 4,
        // so 16 x 12, overhanging in height.
        float scale = std::max(viewW / shape.x, viewH / shape.y);
        Vec3 hx = right * (shape.x * scale * 0.5f), hy = up * (shape.y * scale * 0.5f);
        out[0] = centre - hx - hy;
        out[1] = centre + hx - hy;
        out[2] = centre + hx + hy;
        out[3] = centre - hx + hy;
        return;
    }
    Vec2 s = drawnSize() * 0.5f;
    Mat4 m = transform().localToWorld();
    out[0] = m.transformPoint({-s.x, -s.y, 0});
    out[1] = m.transformPoint({s.x, -s.y, 0});
    out[2] = m.transformPoint({s.x, s.y, 0});
    out[3] = m.transformPoint({-s.x, s.y, 0});
}

}  // namespace engine
