#pragma once
// A sprite stretched over its rectangle, tinted by its colour. Without a sprite (none set,
// or its file missing) it draws as a plain rectangle of its colour.
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    static void Describe(Fields<Image>& f);

    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* s) { sprite_ = s; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // The part of the rectangle (local space) the picture covers: all of it, or with
    // preserveAspect the largest part of the sprite's shape, placed by the pivot.
    Rect drawnRect() const;
    void Draw(Renderer& renderer) const override;

private:
    Sprite* sprite_ = nullptr;
    bool preserveAspect_ = false;
};

}  // namespace engine
