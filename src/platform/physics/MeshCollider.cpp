/*
 * Describes the shape by the mesh's vertices, scaled axis by axis, and passes a mesh swap to
 * shapeChanged, which adds, reshapes or removes the collider.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/render/Mesh.h"

namespace engine {

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    DescribeCollider(f);
    f.field("sharedMesh", &MeshCollider::sharedMesh_).field("convex", &MeshCollider::convex_);
}

ShapeDesc MeshCollider::shapeFor(Vec3 scale) const {
    std::vector<Vec3> points;
    if (sharedMesh_) {
        points.reserve(sharedMesh_->vertices().size());
        for (const Vertex& v : sharedMesh_->vertices()) points.push_back(v.position * scale);
    }
    return ShapeDesc::convexMesh(std::move(points));
}

void MeshCollider::setSharedMesh(const Mesh* mesh) {
    // Setting the same mesh again does not rebuild the shape.
    if (mesh == sharedMesh_) return;
    sharedMesh_ = mesh;
    shapeChanged();
}

}  // namespace engine
