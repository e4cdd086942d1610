#pragma once
// A picture in the world: a flat rectangle centred on the object, facing the camera's -z
// side, drawn after the meshes (blended, tested against their depth) in sorting order,
// then farthest first. With coverView it follows the main camera and grows to cover its
// whole view, keeping the picture's shape: a backdrop for any screen shape.
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace engine {

class Camera;

class SpriteRenderer : public Component {
public:
    static void Describe(Fields<SpriteRenderer>& f);

    const Texture* sprite() const { return sprite_; }
    void setSprite(const Texture* t) { sprite_ = t; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // World units before the object's scale; (0, 0): one unit high, the picture's shape.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool coverView() const { return coverView_; }
    void setCoverView(bool on) { coverView_ = on; }

    // The four world corners (bottom left, bottom right, top right, top left) as drawn
    // through `camera` (which only coverView needs; may be null).
    void corners(const Camera* camera, Vec3 out[4]) const;

private:
    Vec2 drawnSize() const;

    const Texture* sprite_ = nullptr;
    Color color_{1, 1, 1, 1};
    Vec2 size_{};
    int sortingOrder_ = 0;
    bool coverView_ = false;
};

}  // namespace engine
