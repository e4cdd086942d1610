#include "platform/physics/SceneQuery.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/RecordLookup.h"

namespace engine {
namespace {

constexpr float kFarthest = 1e6f;  // stands in for an unbounded distance
// A start touch whose normal is within about 78 degrees of facing the sweep blocks it.
constexpr float kBlockingCosine = 0.2f;

// Filters in two stages, because a body's layers are the union of its children's. A body with
// children on bits 1 and 2 has layers 3: mask 2 lets the object through, and colliderMayHit then
// refuses the child on bit 1.
struct QueryFilter {
    uint32_t layerMask;
    bool includeTriggers;
    bool staticOnly = false;

    bool objectMayHit(const btCollisionObject* object) const {
        if (!(LayersOf(object) & layerMask)) return false;
        // Having a body is what counts as not static, so kinematic bodies and triggers attached to
        // a body are left out too.
        if (staticOnly && BodyOf(object)) return false;
        return includeTriggers || !IsTriggerObject(object);
    }
    bool colliderMayHit(const ColliderRecord* collider) const {
        // The collider is null when ColliderOf cannot tell which child of a compound was meant;
        // such a result is dropped.
        return collider && collider->active() && (collider->layerBit() & layerMask) &&
               (includeTriggers || !collider->desc.trigger);
    }
};

const btCollisionObject* ObjectOf(btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// For a compound, Bullet passes the child's index in m_triangleIndex.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// A normal is a direction, so only the object's basis turns it and its origin plays no part. One
// near zero is returned as it is, since normalizing it would divide by about zero.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    btVector3 n = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return n.fuzzyZero() ? n : n.normalized();
}

// Serves both ray modes. For the nearest hit it lowers m_closestHitFraction, which lets Bullet
// skip what lies farther; for all hits the fraction stays at its starting value, so that a near
// hit does not hide a far one.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(QueryFilter filter, bool all, btVector3 from, btVector3 to, float length)
        : filter_(filter), all_(all), from_(from), to_(to), length_(length) {
        // The subsimplex caster, Bullet's default, misses rounded hulls by millimetres.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.objectMayHit(ObjectOf(proxy)); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* collider = ColliderOf(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        if (!filter_.colliderMayHit(collider)) return m_closestHitFraction;
        // The first hit is taken whatever its fraction; after that only a strictly nearer one
        // replaces it, so on a tie the one reported first stays.
        if (!all_ && !hits.empty() && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        RaycastHit hit;
        hit.point = FromBullet(from_.lerp(to_, result.m_hitFraction));
        hit.normal = FromBullet(WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace));
        // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 40 is a distance of
        // 10.
        hit.distance = result.m_hitFraction * length_;
        hit.hit = RefOf(*collider);
        // The base class's hasHit() looks at this member.
        m_collisionObject = result.m_collisionObject;
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    QueryFilter filter_;
    bool all_;
    btVector3 from_, to_;
    float length_;
};

// Everything the probe (the sphere at the start of a sweep) already touches.
class StartTouchCollector : public btCollisionWorld::ContactResultCallback {
public:
    StartTouchCollector(const btCollisionObject* probe, QueryFilter filter, const BodyRecord* ignoredBody = nullptr,
                        const ColliderRecord* ignoredCollider = nullptr)
        : probe_(probe), filter_(filter), ignoredBody_(ignoredBody), ignoredCollider_(ignoredCollider) {
        // Makes Bullet also report pairs with a small gap, not just those that overlap.
        m_closestDistanceThreshold = SceneQuery::kStartTouch;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject* object = ObjectOf(proxy);
        return filter_.objectMayHit(object) && (!ignoredBody_ || BodyOf(object) != ignoredBody_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (point.getDistance() > SceneQuery::kStartTouch) return 0;
        bool probeIsA = a->getCollisionObject() == probe_;
        const ColliderRecord* collider =
            probeIsA ? ColliderOf(b->getCollisionObject(), indexB) : ColliderOf(a->getCollisionObject(), indexA);
        if (!collider || collider == ignoredCollider_ || !filter_.colliderMayHit(collider)) return 0;
        touching.push_back(collider);
        if (-point.getDistance() > deepest) deepest = -point.getDistance();
        // Bullet's normal points from b to a: turned so that it points at the probe.
        btVector3 n = probeIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        normals.push_back(FromBullet(n));
        return 0;
    }

    std::vector<const ColliderRecord*> touching;
    std::vector<Vec3> normals;  // per touching point, pointing at the probe
    float deepest = 0;          // the deepest overlap of any point

private:
    const btCollisionObject* probe_;
    QueryFilter filter_;
    const BodyRecord* ignoredBody_;
    const ColliderRecord* ignoredCollider_;
};

// Keeps the nearest hit that is neither ignored nor a graze. A refused result returns the limit
// unchanged, so the sweep goes on to what lies behind it.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(QueryFilter filter, std::vector<const ColliderRecord*> ignored, float length,
                   const BodyRecord* ignoredBody = nullptr)
        : filter_(filter), ignored_(std::move(ignored)), length_(length), ignoredBody_(ignoredBody) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject* object = ObjectOf(proxy);
        return filter_.objectMayHit(object) && (!ignoredBody_ || BodyOf(object) != ignoredBody_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const ColliderRecord* collider = ColliderOf(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        if (!filter_.colliderMayHit(collider)) return m_closestHitFraction;
        // This works per collider, so other children of the same compound can still be hit,
        // whereas ignoredBody drops a whole body in the broadphase.
        if (std::find(ignored_.begin(), ignored_.end(), collider) != ignored_.end()) return m_closestHitFraction;
        if (hit && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Vec3 normal = FromBullet(WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace));
        // Sweeping along (1, 0, 0), a wall with normal (-1, 0, 0) gives -1 and blocks; a floor
        // with normal (0, 1, 0) gives 0, above -0.2, and is passed over. This has to come before
        // the limit is lowered, or the floor would hide the wall.
        if (grazeDirection && Dot(normal, *grazeDirection) > -kBlockingCosine) return m_closestHitFraction;
        hit = RaycastHit{};
        hit->point = FromBullet(result.m_hitPointLocal);  // Bullet gives it in world space
        hit->normal = normal;
        hit->distance = result.m_hitFraction * length_;
        hit->hit = RefOf(*collider);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    std::optional<RaycastHit> hit;
    // When set: a hit whose face does not face this direction only grazes the sweep.
    std::optional<Vec3> grazeDirection;

private:
    QueryFilter filter_;
    std::vector<const ColliderRecord*> ignored_;
    float length_;
    const BodyRecord* ignoredBody_;
};

// A cast's unit direction and length, or nothing when it cannot hit anything.
bool PrepareCast(Vec3& direction, float& maxDistance) {
    direction = direction.normalized();
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (direction == Vec3{} || !(maxDistance > 0)) return false;
    // An infinite distance would give NaN in the end point wherever a direction component is 0.
    if (!std::isfinite(maxDistance) || maxDistance > kFarthest) maxDistance = kFarthest;
    return true;
}

}  // namespace

std::vector<RaycastHit> SceneQuery::castRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            bool includeTriggers, bool all) const {
    if (!PrepareCast(direction, maxDistance)) return {};
    // With a unit direction, the segment is exactly maxDistance long, which is what lets the
    // collector turn fractions into distances.
    btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * maxDistance);
    RayCollector collector({layerMask, includeTriggers}, all, from, to, maxDistance);
    world_.rayTest(from, to, collector);
    return std::move(collector.hits);
}

std::optional<RaycastHit> SceneQuery::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                              bool includeTriggers) const {
    std::vector<RaycastHit> hits = castRay(origin, direction, maxDistance, layerMask, includeTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> SceneQuery::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                               bool includeTriggers) const {
    std::vector<RaycastHit> hits = castRay(origin, direction, maxDistance, layerMask, includeTriggers, true);
    // Bullet reports hits in no set order. Equal distances are ordered by collider slot, so the
    // result does not depend on the order of the reports.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.hit.collider.slot < y.hit.collider.slot;
    });
    return hits;
}

std::optional<RaycastHit> SceneQuery::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, bool includeTriggers) const {
    // A sphere with no size is a plain ray, which has no rule for what it touches at the start.
    if (!(radius > 0)) return raycast(origin, direction, maxDistance, layerMask, includeTriggers);
    if (!PrepareCast(direction, maxDistance)) return std::nullopt;
    QueryFilter filter{layerMask, includeTriggers};
    btSphereShape sphere(radius);
    // The identity basis as it is (the same numbers a turn by the identity quaternion gives).
    btTransform from(btMatrix3x3::getIdentity(), ToBullet(origin));
    btTransform to(btMatrix3x3::getIdentity(), ToBullet(origin + direction * maxDistance));

    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(from);
    StartTouchCollector start(&probe, filter);
    // Must run before the sweep, whose ignore list is filled from it. The probe is never added to
    // the world, so it can live on the stack.
    world_.contactTest(&probe, start);

    SweepCollector sweep(filter, std::move(start.touching), maxDistance);
    world_.convexSweepTest(&sphere, from, to, sweep, 0);
    return sweep.hit;
}

std::optional<RaycastHit> SceneQuery::shapeCast(const btCollisionShape& shape, const Pose& from, Vec3 direction,
                                               float maxDistance, uint32_t layerMask, bool includeTriggers,
                                               const ColliderRecord* self, const BodyRecord* ignoredBody,
                                               CastTargets targets) const {
    // The convex test also guards the cast to btConvexShape further down.
    if (!shape.isConvex() || !PrepareCast(direction, maxDistance)) return std::nullopt;
    QueryFilter filter{layerMask, includeTriggers, targets == CastTargets::StaticOnly};
    btTransform start = ToBullet(from);
    // Sharing the start's basis makes the shape slide without turning.
    btTransform end(start.getBasis(), start.getOrigin() + ToBullet(direction * maxDistance));

    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(start);
    StartTouchCollector touch(&probe, filter, ignoredBody, self);
    world_.contactTest(&probe, touch);
    // A touch that faces the way of the sweep blocks it at once; one beside it (a
    // neighbour face to face along the way) is grazed and never hit.
    std::vector<const ColliderRecord*> grazed{self};
    // A null self in the list does no harm, as null colliders are refused before the list is
    // searched.
    for (size_t i = 0; i < touch.touching.size(); ++i) {
        // For a box resting on a floor with normal (0, 1, 0), a cast straight down gives -1 and is
        // blocked here; a cast along the floor gives 0, and the floor joins the ignored colliders
        // for the whole sweep.
        if (Dot(touch.normals[i], direction) < -kBlockingCosine) {
            RaycastHit hit;
            // The reported point is where the shape is placed, not the contact point. The first
            // blocking touch in Bullet's order is the one returned.
            hit.point = from.position;
            hit.normal = touch.normals[i];
            hit.hit = RefOf(*touch.touching[i]);
            return hit;
        }
        grazed.push_back(touch.touching[i]);
    }
    SweepCollector sweep(filter, std::move(grazed), maxDistance, ignoredBody);
    // sphereCast leaves this unset, so there a face at any angle can be a hit.
    sweep.grazeDirection = direction;  // the sides of a shaft as wide as the shape
    world_.convexSweepTest(static_cast<const btConvexShape*>(&shape), start, end, sweep, 0);
    return sweep.hit;
}

float SceneQuery::overlapDepth(const btCollisionShape& shape, const Pose& at, const ColliderRecord* self,
                               const BodyRecord* ignoredBody) const {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(ToBullet(at));
    StartTouchCollector touch(&probe, {kAllLayers, false}, ignoredBody, self);
    world_.contactTest(&probe, touch);
    return touch.deepest;
}

}  // namespace engine
