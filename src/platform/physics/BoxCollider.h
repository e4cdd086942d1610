#pragma once
// A box: full edge lengths `size` around `center`, in the object's frame.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& f);
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

protected:
    ShapeDesc shapeFor(Vec3 scale) const override;

private:
    Vec3 size_{1, 1, 1};
    Vec3 center_;
};

}  // namespace engine
