/*
 * Converts vectors, quaternions and poses component by component, with no axis swapped or negated.
 */
#pragma once
// Conversions between the engine's math types and Bullet's (single precision both).
#include <LinearMath/btTransform.h>

#include "platform/base/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& p) { return btTransform(ToBullet(p.rotation), ToBullet(p.position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// Bullet keeps the rotation as a matrix, so the quaternion is computed anew and may come back with
// its sign flipped.
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}  // namespace engine
