#pragma once
// The scene queries behaviours use: ray casts and sphere sweeps against the colliders of
// the current physics system, nearest hit first, only on the layers of the mask. The hit
// names the collider, its rigid body and the object that carries them.
#include "platform/base/Context.h"
#include <cstdint>
#include <limits>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kAllLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    // Colliders that the sphere already touches where it starts are not hit.
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                           uint32_t layerMask = kAllLayers);

    // Sweeps the collider's own convex shape, turned as its object is, from `position`;
    // neither it nor its own body is ever hit, what it rests on at the start is a hit at
    // distance 0.
    static bool ColliderCast(const Collider& collider, Vec3 position, Vec3 direction, RaycastHit& hit,
                             float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                             CastTargets targets = CastTargets::Everything);
    // Whether colliders on layers a and b touch each other (all layers do by default).
    static void setLayerCollision(int a, int b, bool collide);

    static Vec3 gravity();
    static void setGravity(Vec3 gravity);
    // The length of a physics step in seconds (the frame loop's fixed step).
    static float stepLength();
    // Whether queries see trigger colliders (they do by default).
    static bool queriesHitTriggers() { return settings().hitTriggers; }
    static void setQueriesHitTriggers(bool on) { settings().hitTriggers = on; }

private:
    // The bound context's: each simulation has its own.
    struct Settings {
        bool hitTriggers = true;
    };
    static Settings& settings() { return engine::Context::current().slot<Settings>(); }
};

}  // namespace engine
