#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale sizes it.
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& f);
    float radius() const { return radius_; }
    void setRadius(float radius);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

protected:
    ShapeDesc shapeFor(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    Vec3 center_;
};

}  // namespace engine
