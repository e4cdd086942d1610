#pragma once
// Value types of the physics world: handles, descriptions of bodies and colliders,
// query hits and contact events. Nothing here depends on Bullet.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace engine {

class Collider;
class RigidBody;

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;

// What a sweep can hit: every collider, or only those that move with no body.
enum class CastTargets { Everything, StaticOnly };

// A slot number with a generation, so that a handle to something destroyed stays
// recognisably dead even after its slot is reused. The default handle is "none".
template <class Tag>
struct PhysicsHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const PhysicsHandle&) const = default;
};
using BodyHandle = PhysicsHandle<struct BodyTag>;
using ColliderHandle = PhysicsHandle<struct ColliderTag>;

struct Pose {
    Vec3 position;
    Quat rotation;
};

enum class ShapeKind { Box, Sphere, Capsule, ConvexMesh };

// A collider's geometry in the frame of its owner (body or static pose). Scale is not
// applied here: whoever wraps a collider bakes it into sizes and points.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 size{1, 1, 1};        // box: full edge lengths
    float radius = 0.5f;       // sphere and capsule
    float height = 2.0f;       // capsule: end to end along local y, caps included
    std::vector<Vec3> points;  // convex mesh: the shape is the convex hull of these
    Vec3 center;               // offset from the owner's origin

    static ShapeDesc box(Vec3 size, Vec3 center = {}) {
        ShapeDesc d;
        d.kind = ShapeKind::Box, d.size = size, d.center = center;
        return d;
    }
    static ShapeDesc sphere(float radius, Vec3 center = {}) {
        ShapeDesc d;
        d.kind = ShapeKind::Sphere, d.radius = radius, d.center = center;
        return d;
    }
    static ShapeDesc capsule(float radius, float height, Vec3 center = {}) {
        ShapeDesc d;
        d.kind = ShapeKind::Capsule, d.radius = radius, d.height = height, d.center = center;
        return d;
    }
    static ShapeDesc convexMesh(std::vector<Vec3> points, Vec3 center = {}) {
        ShapeDesc d;
        d.kind = ShapeKind::ConvexMesh, d.points = std::move(points), d.center = center;
        return d;
    }
};

struct ColliderDesc {
    ShapeDesc shape;
    int layer = 0;          // 0..31
    bool enabled = true;    // a disabled collider is not in the world at all
    bool trigger = false;   // reports overlaps, never pushes
    float friction = 0.6f;  // a touching pair uses the mean of both
    float restitution = 0;  // likewise
    void* user = nullptr;   // the owner (a component); never touched by the world
};

struct BodyDesc {
    Pose pose;
    float mass = 1;
    float drag = 0;            // linear: v *= 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool kinematic = false;
    bool freezeRotation = false;
    void* user = nullptr;
};

// One side of a hit or of a contact pair. body is none for a static collider.
struct ColliderRef {
    ColliderHandle collider;
    BodyHandle body;
    void* colliderUser = nullptr;
    void* bodyUser = nullptr;
};

struct RaycastHit {  // Physics.cpp's Fill copies it field by field
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // along the cast, from its origin
    ColliderRef hit;
    // Filled by the scene queries (Physics::Raycast); empty from the world itself. They
    // read as empty once their object is destroyed. object carries the collider's rigid
    // body, or the collider itself when it has none.
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;
    Ref<Object> object;
};

enum class ContactKind { ContactBegin, TriggerStay, TriggerExit };

// A pair of colliders seen after a step. a has the lower slot number. point and normal
// come from the deepest contact point (zero for exits); normal points from b towards a.
struct ContactEvent {
    ContactKind kind = ContactKind::ContactBegin;
    ColliderRef a, b;
    Vec3 point;
    Vec3 normal;
};

}  // namespace engine
