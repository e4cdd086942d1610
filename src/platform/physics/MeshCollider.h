#pragma once
// A convex collider: the convex hull of a mesh's vertices, in the object's frame. The mesh
// may be swapped at run time (a block that moves as a cube and lands as a ramp). Without a
// mesh the collider is out of the world.
#include "platform/physics/Collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& f);
    const Mesh* sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(const Mesh* mesh);
    // The shape this collider takes with `mesh`, at its object's scale now (for a copy of
    // the world that swaps it there).
    ShapeDesc shapeWith(const Mesh* mesh) const;

protected:
    ShapeDesc shapeFor(Vec3 scale) const override;
    bool hasShape() const override { return sharedMesh_ != nullptr; }

private:
    const Mesh* sharedMesh_ = nullptr;
    bool convex_ = true;  // always convex; kept so scene data may say so
};

}  // namespace engine
