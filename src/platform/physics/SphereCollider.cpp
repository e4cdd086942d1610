/*
 * Describes a sphere sized by the object's scale; each setter stores its value before calling
 * shapeChanged().
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    DescribeCollider(f);
    f.field("radius", &SphereCollider::radius_).field("center", &SphereCollider::center_);
}

ShapeDesc SphereCollider::shapeFor(Vec3 scale) const {
    // Signs are dropped: scale (1, -3, 2) with radius 0.5 gives radius 1.5. The centre scales per
    // axis and keeps them.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ShapeDesc::sphere(radius_ * s, center_ * scale);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::setCenter(Vec3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace engine
