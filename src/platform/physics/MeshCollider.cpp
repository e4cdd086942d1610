#include "platform/physics/MeshCollider.h"

#include "platform/render/Mesh.h"

namespace engine {

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    DescribeCollider(f);
    f.field("sharedMesh", &MeshCollider::sharedMesh_).field("convex", &MeshCollider::convex_);
}

namespace {
ShapeDesc HullOf(const Mesh* mesh, Vec3 scale) {
    std::vector<Vec3> points;
    if (mesh) {
        points.reserve(mesh->vertices().size());
        for (const Vertex& v : mesh->vertices()) points.push_back(v.position * scale);
    }
    return ShapeDesc::convexMesh(std::move(points));
}
}  // namespace

ShapeDesc MeshCollider::shapeFor(Vec3 scale) const { return HullOf(sharedMesh_, scale); }

ShapeDesc MeshCollider::shapeWith(const Mesh* mesh) const { return HullOf(mesh, objectScale()); }

void MeshCollider::setSharedMesh(const Mesh* mesh) {
    // Setting the same mesh again does not rebuild the shape.
    if (mesh == sharedMesh_) return;
    sharedMesh_ = mesh;
    shapeChanged();
}

}  // namespace engine
