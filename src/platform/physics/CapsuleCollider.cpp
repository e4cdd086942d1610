/*
 * Builds a capsule whose height follows the y scale; setters store the value first, then call
 * shapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    DescribeCollider(f);
    f.field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("center", &CapsuleCollider::center_);
}

ShapeDesc CapsuleCollider::shapeFor(Vec3 scale) const {
    // The cross-section stays round, so the larger of x and z counts: scale (2, 1, -3) turns
    // radius 0.5 into 1.5.
    float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
    return ShapeDesc::capsule(radius_ * across, height_ * std::fabs(scale.y), center_ * scale);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setCenter(Vec3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace engine
