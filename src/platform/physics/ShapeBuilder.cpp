#include "platform/physics/ShapeBuilder.h"
#include "platform/base/Context.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <LinearMath/btConvexHullComputer.h>
#include <cstring>
#include <unordered_map>
#include <string>

#include "platform/base/Log.h"
#include "platform/physics/BulletMath.h"

namespace engine {
namespace {

constexpr float kSmallest = 1e-4f;  // keeps degenerate sizes from reaching Bullet

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Hulls and face data cost far more to work out than to copy, and a level makes the same
// few shapes again and again (every cube, every block of a kind): work each out once.
struct Worked {
    btAlignedObjectArray<btVector3> vertices;
    btScalar margin = 0;
    std::unique_ptr<btConvexPolyhedron> faces;
};

std::string keyOf(char kind, const float* values, size_t count) {
    std::string key(1, kind);
    key.append(reinterpret_cast<const char*>(values), count * sizeof(float));
    return key;
}

// Each simulation its own: Bullet's shapes are not shared between threads.
struct WorkedShapes {
    std::unordered_map<std::string, Worked> cache;
};
std::unordered_map<std::string, Worked>& worked() { return Context::current().slot<WorkedShapes>().cache; }

// Gives the shape the face data worked out for `key`, working it out the first time.
void addFaces(btPolyhedralConvexShape& shape, Worked& w) {
    if (!w.faces) {
        shape.initializePolyhedralFeatures();
        w.faces = std::make_unique<btConvexPolyhedron>(*shape.getConvexPolyhedron());
    } else {
        shape.setPolyhedralFeatures(*w.faces);
    }
}

std::unique_ptr<btCollisionShape> hull(const std::vector<Vec3>& points) {
    std::vector<float> coords;
    coords.reserve(points.size() * 3);
    for (Vec3 p : points) coords.insert(coords.end(), {p.x, p.y, p.z});
    const int count = int(points.size());
    Worked& w = worked()[keyOf('h', coords.data(), coords.size())];
    if (w.faces) {
        auto shape = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < w.vertices.size(); ++i) shape->addPoint(w.vertices[i], false);
        shape->recalcLocalAabb();
        shape->setMargin(w.margin);
        addFaces(*shape, w);
        return shape;
    }

    // Shrink the hull by the margin so that hull plus margin is the mesh itself; a flat
    // or tiny hull cannot shrink and keeps its points with a thin margin around them.
    btConvexHullComputer computer;
    btScalar shrunk = computer.compute(coords.data(), 3 * sizeof(float), count, ShapeBuilder::kConvexMargin, 0.25f);
    btScalar margin = shrunk;
    if (shrunk < kSmallest || computer.vertices.size() < 4) {
        computer.compute(coords.data(), 3 * sizeof(float), count, 0, 0);
        margin = ShapeBuilder::kConvexMargin;
    }
    auto shape = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < computer.vertices.size(); ++i) shape->addPoint(computer.vertices[i], false);
    shape->recalcLocalAabb();
    shape->setMargin(margin);
    w.vertices = computer.vertices;
    w.margin = margin;
    // Faces for clipping: a hull resting on a face gets the whole patch of contacts, not
    // one point a step, so it neither rocks nor sinks when pressed down with rotation free.
    addFaces(*shape, w);
    return shape;
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeBuilder::build(const ShapeDesc& desc) {
    switch (desc.kind) {
    case ShapeKind::Box: {
        if (!finite(desc.size)) break;
        btVector3 half(std::max(std::fabs(desc.size.x) * 0.5f, kSmallest), std::max(std::fabs(desc.size.y) * 0.5f, kSmallest),
                       std::max(std::fabs(desc.size.z) * 0.5f, kSmallest));
        auto box = std::make_unique<btBoxShape>(half);
        // setMargin keeps the outer size; the margin must fit inside the box.
        box->setMargin(std::min(kConvexMargin, half[half.minAxis()] * 0.5f));
        float key[4] = {half.x(), half.y(), half.z(), box->getMargin()};
        addFaces(*box, worked()[keyOf('b', key, 4)]);  // hull against box clips faces too
        return box;
    }
    case ShapeKind::Sphere:
        if (!std::isfinite(desc.radius)) break;
        return std::make_unique<btSphereShape>(std::max(std::fabs(desc.radius), kSmallest));
    case ShapeKind::Capsule: {
        if (!std::isfinite(desc.radius) || !std::isfinite(desc.height)) break;
        float radius = std::max(std::fabs(desc.radius), kSmallest);
        // Bullet's height is the straight part between the two caps.
        float straight = std::max(std::fabs(desc.height) - 2 * radius, 0.0f);
        return std::make_unique<btCapsuleShape>(radius, straight);
    }
    case ShapeKind::ConvexMesh: {
        bool usable = !desc.points.empty() && std::all_of(desc.points.begin(), desc.points.end(), finite);
        if (!usable) {
            Log::Error(desc.points.empty() ? "Physics: a convex mesh collider has no points; it collides with nothing"
                                           : "Physics: a convex mesh collider has a point that is not finite; it collides with nothing");
            return nullptr;
        }
        return hull(desc.points);
    }
    }
    Log::Error("Physics: a collider has a size that is not finite; it collides with nothing");
    return nullptr;
}

}  // namespace engine
