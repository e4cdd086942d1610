#include "platform/physics/Physics.h"

#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace engine {
namespace {

// The world's hit with the components it stands for.
// Field by field: a caller's hit (kept across frames) that names the same owners as last
// time keeps its references instead of dropping and taking them again.
bool Fill(const std::optional<RaycastHit>& found, RaycastHit& hit) {
    // On a miss the caller's hit is left untouched, so it may still hold an earlier result: check
    // the return value first.
    if (!found) return false;
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    hit.hit = found->hit;
    // Collider::enterWorld stores its this pointer as a Collider, so the cast must go back to
    // exactly that type, not to a subclass or another base.
    auto* collider = static_cast<Collider*>(found->hit.colliderUser);
    auto* body = static_cast<RigidBody*>(found->hit.bodyUser);
    hit.collider = collider;
    hit.rigidbody = body;
    // A static collider has no body, so its object is reached through the collider.
    hit.object = body ? &body->object() : collider ? &collider->object() : nullptr;
    return true;
}

PhysicsSystem* Ready() {
    PhysicsSystem* system = PhysicsSystem::current();
    // Objects marked for destruction may still have records; dropping them first keeps a query
    // from returning one.
    if (system) system->dropDestroyed();
    return system;
}

}  // namespace

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    PhysicsSystem* system = Ready();
    if (!system) return false;
    return Fill(system->world().raycast(origin, direction, maxDistance, layerMask, settings().hitTriggers), hit);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask) {
    PhysicsSystem* system = Ready();
    if (!system) return false;
    return Fill(system->world().sphereCast(origin, radius, direction, maxDistance, layerMask, settings().hitTriggers), hit);
}

bool Physics::ColliderCast(const Collider& collider, Vec3 position, Vec3 direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, CastTargets targets) {
    PhysicsSystem* system = Ready();
    if (!system || !collider.handle()) return false;
    Pose from{position, collider.transform().rotation()};
    return Fill(system->world().colliderCast(collider.handle(), from, direction, maxDistance, layerMask, settings().hitTriggers,
                                             targets),
                hit);
}

void Physics::setLayerCollision(int a, int b, bool collide) {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->world().setLayerCollision(a, b, collide);
}

Vec3 Physics::gravity() {
    PhysicsSystem* system = PhysicsSystem::current();
    return system ? system->world().gravity() : Vec3{0, -9.81f, 0};
}

void Physics::setGravity(Vec3 gravity) {
    if (PhysicsSystem* system = PhysicsSystem::current()) system->world().setGravity(gravity);
}

float Physics::stepLength() { return Time::fixedDeltaTime(); }

}  // namespace engine
