/*
 * Draws the sprite, or a plain colour, as one quad. drawnRect settles the covered area in local
 * space, and Draw carries its corners to world space.
 */
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::Describe(Fields<Image>& f) {
    DescribeGraphic(f);
    f.field("sprite", &Image::sprite_).field("preserveAspect", &Image::preserveAspect_);
}

Rect Image::drawnRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    // Zero sizes leave here, before they could become divisors.
    if (!preserveAspect_ || !sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0 || r.size.y <= 0) return r;
    float spriteAspect = static_cast<float>(sprite_->width()) / static_cast<float>(sprite_->height());
    Vec2 pivot = rt->pivot();
    if (r.size.x / r.size.y > spriteAspect) {
        float w = r.size.y * spriteAspect;
        // The pivot shares out the spare width: a square sprite in a 200x100 rectangle gets w =
        // 100, and pivot 0.5 moves the left edge from -100 to -50.
        r.min.x += (r.size.x - w) * pivot.x;
        r.size.x = w;
    } else {
        float h = r.size.x / spriteAspect;
        r.min.y += (r.size.y - h) * pivot.y;
        r.size.y = h;
    }
    return r;
}

void Image::Draw(Renderer& renderer) const {
    RectTransform* rt = rectTransform();
    Color c = drawnColor();
    // Returning before sprite_->texture() is asked for also means a fully transparent image does
    // not cause its file to be read.
    if (!rt || c.a <= 0) return;
    Rect r = drawnRect();
    if (r.size.x == 0 || r.size.y == 0) return;
    Mat4 m = rt->transform().localToWorld();
    Vec2 hi = r.max();
    const Vec3 corners[4] = {m.transformPoint({r.min.x, r.min.y, 0}), m.transformPoint({hi.x, r.min.y, 0}),
                             m.transformPoint({hi.x, hi.y, 0}), m.transformPoint({r.min.x, hi.y, 0})};
    renderer.drawQuad(corners, sprite_ ? sprite_->texture() : nullptr, c, sprite_ ? sprite_->uv() : UvRect{});
}

}  // namespace engine
