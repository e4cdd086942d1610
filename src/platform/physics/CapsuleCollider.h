#pragma once
// An upright capsule: `height` end to end along the object's y axis, caps included, of
// `radius`, around `center`.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& f);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

protected:
    ShapeDesc shapeFor(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Vec3 center_;
};

}  // namespace engine
