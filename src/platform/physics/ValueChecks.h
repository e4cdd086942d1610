#pragma once
// Keeps values from callers within what Bullet can take. Internal to the physics module.
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

inline Pose NormalizedPose(Pose pose) {
    pose.rotation = pose.rotation.normalized();
    return pose;
}

inline float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

// Bullet takes a zero mass for static: a dynamic body weighs at least a little.
inline float ValidMass(float m) { return std::isfinite(m) ? std::max(m, 1e-6f) : 1.0f; }

}  // namespace engine
