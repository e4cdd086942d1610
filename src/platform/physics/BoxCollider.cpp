/*
 * Builds a box shape from size, center and the object's scale; setters store the value first, then
 * call shapeChanged.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    DescribeCollider(f);
    f.field("size", &BoxCollider::size_).field("center", &BoxCollider::center_);
}

ShapeDesc BoxCollider::shapeFor(Vec3 scale) const {
    // A scale of -2 turns size 1 into 2, but center 3 into -6.
    Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    return ShapeDesc::box(size_ * s, center_ * scale);
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::setCenter(Vec3 center) {
    center_ = center;
    shapeChanged();
}

}  // namespace engine
