#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <cstring>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletPlacement.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactMaterial.h"
#include "platform/physics/PhysicsDispatcher.h"
#include "platform/physics/RecordLookup.h"
#include "platform/physics/SceneQuery.h"
#include "platform/physics/ValueChecks.h"

namespace engine {
namespace {

// Bullet's default pools hold 4096 contact manifolds and collision algorithms, 4.4 MB made
// at once; a world of a few dozen bodies touches a few dozen pairs. Past the pools Bullet
// allocates one at a time.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// Members are built in the order the header declares them, and several take references or pointers
// to earlier ones: the filter reads layers_, the dispatcher needs the filter and the
// configuration, the world needs four of the Bullet parts. Moving a declaration in the header
// could hand out a part that is not yet built.
PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<CollisionFilter>(layers_)),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<PhysicsDispatcher>(configuration_.get(), *filter_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      placement_(std::make_unique<BulletPlacement>(*world_)),
      query_(std::make_unique<SceneQuery>(*world_)) {
    CollisionFilter::installChildCallbacks();
    ContactMaterial::install();
    // The pair cache keeps this raw pointer, so filter_ must outlive broadphase_; it does, being
    // declared before it and so destroyed after it.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(btVector3(0, 0, 0));  // applied per body in integrateVelocities
    // Static colliders and triggers of bodies get their bounds refreshed when they move.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Out of Bullet's world first: it still refers to the records' objects.
    bodies_.forEachAlive([&](BodyRecord& body) { placement_->removeBody(body); });
    colliders_.forEachAlive([&](ColliderRecord& collider) { placement_->unplaceCollider(collider); });
    // The query and placement helpers refer to *world_, so they go first. The records go last
    // because they own the rigid bodies and shapes; left to the default order they would be freed
    // before the world, since they are declared after it.
    query_.reset();
    placement_.reset();
    world_.reset();
    bodies_.clear();
    colliders_.clear();
}

// --- stepping ---------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    ++revision_;
    // Cleared before dt is checked, so a refused step leaves no events of the step before to be
    // handled twice.
    events_.clear();
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Error("PhysicsWorld: a step needs a positive time, got " + std::to_string(dt));
        return;
    }
    integrateVelocities(dt);
    clearPassThroughContacts();
    world_->stepSimulation(dt, 0, dt);  // no sub-steps: exactly one step of dt
    bodies_.forEachAlive([&](const BodyRecord& body) { placement_->followBody(body); });

    collectTouches();
    pairEvents_.clear();
    tracker_.finishStep(pairEvents_);
    // A trigger exit can name a collider destroyed since the last step. Its side then carries the
    // handle alone, with both user pointers null, while a living other side is filled as usual.
    auto refOf = [this](ColliderHandle handle) {
        ColliderRecord* collider = findCollider(handle);
        if (collider) return RefOf(*collider);
        ColliderRef gone;
        gone.collider = handle;
        return gone;
    };
    for (const PairEvent& e : pairEvents_) events_.push_back({e.kind, refOf(e.a), refOf(e.b), e.point, e.normal});
}

// The usual game-engine order: gravity and forces first, then drag, so that a body
// falls at most at g / drag. Bullet's own gravity and damping are off.
void PhysicsWorld::integrateVelocities(float dt) {
    // Drag divides by 1 + drag * dt instead of subtracting, so a large drag cannot turn the
    // velocity round. With g = 9.81, drag 1 and dt 0.02, a body falling at 9.81 gets (9.81 +
    // 0.1962) / 1.02 = 9.81 again, the limit named above.
    bodies_.forEachAlive([&](BodyRecord& body) {
        if (!body.desc.kinematic) {
            btRigidBody& rb = *body.body;
            Vec3 acceleration = body.force / body.desc.mass;
            if (body.desc.useGravity) acceleration += gravity_;
            Vec3 v = (FromBullet(rb.getLinearVelocity()) + acceleration * dt) * (1.0f / (1.0f + body.desc.drag * dt));
            rb.setLinearVelocity(ToBullet(v));
            if (body.desc.freezeRotation) rb.setAngularVelocity(btVector3(0, 0, 0));
            else rb.setAngularVelocity(rb.getAngularVelocity() * (1.0f / (1.0f + body.desc.angularDrag * dt)));
        }
        // Cleared for kinematic bodies too: forces added meanwhile would otherwise pile up and act
        // all at once when the body turns dynamic.
        body.force = {};
    });
}

// Bullet keeps contact points from step to step and drops one only when it separates or
// drifts sideways. Pairs without contact response (triggers, kinematic or static pairs)
// pass through each other, and their old points would linger with a stale depth and
// normal: such pairs start each step with no points.
void PhysicsWorld::clearPassThroughContacts() {
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        if (!dispatcher_->needsResponse(manifold->getBody0(), manifold->getBody1())) manifold->clearManifold();
    }
}

void PhysicsWorld::collectTouches() {
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // Bullet also keeps points for shapes that are near but apart, so a manifold point is
            // not yet a touch. Distances are negative when shapes overlap: -0.01 and 0.0005 pass,
            // 0.02 is skipped.
            if (point.getDistance() > kTouchDistance) continue;
            // The child indices tell which collider of a compound body touched.
            const ColliderRecord* a = ColliderOf(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = ColliderOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || !a->active() || !b->active()) continue;
            // Colliders of one body can be on different layers, so the matrix is asked about this
            // exact pair and not about the two bodies.
            if (!layers_.collides(a->desc.layer, b->desc.layer)) continue;
            Vec3 middle = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            tracker_.touch(a->handle, b->handle, a->desc.trigger || b->desc.trigger, middle,
                           FromBullet(point.m_normalWorldOnB), point.getDistance());
        }
    }
}

// --- handles ------------------------------------------------------------------

BodyRecord* PhysicsWorld::findBody(BodyHandle handle) const { return bodies_.find(handle); }
ColliderRecord* PhysicsWorld::findCollider(ColliderHandle handle) const { return colliders_.find(handle); }
bool PhysicsWorld::isValid(BodyHandle body) const { return findBody(body) != nullptr; }
bool PhysicsWorld::isValid(ColliderHandle collider) const { return findCollider(collider) != nullptr; }

BodyRecord* PhysicsWorld::liveBody(BodyHandle handle, const char* action) const {
    BodyRecord* body = findBody(handle);
    if (!body) Log::Error(std::string("PhysicsWorld: ") + action + ": the body does not exist");
    return body;
}

ColliderRecord* PhysicsWorld::liveCollider(ColliderHandle handle, const char* action) const {
    ColliderRecord* collider = findCollider(handle);
    if (!collider) Log::Error(std::string("PhysicsWorld: ") + action + ": the collider does not exist");
    return collider;
}

// --- bodies -------------------------------------------------------------------

BodyHandle PhysicsWorld::createBody(const BodyDesc& desc) {
    ++revision_;
    BodyRecord& body = bodies_.take();
    makeBody(body, desc);
    return body.handle;
}

void PhysicsWorld::makeBody(BodyRecord& body, const BodyDesc& desc) {
    body.desc = desc;
    body.desc.mass = ValidMass(desc.mass);
    body.desc.drag = NonNegative(desc.drag);
    body.desc.angularDrag = NonNegative(desc.angularDrag);
    body.compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(body.desc.mass, nullptr, body.compound.get());
    info.m_linearDamping = info.m_angularDamping = 0;
    body.body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *body.body;
    rb.setUserPointer(&body);
    rb.setUserIndex(kRoleBody);
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(btVector3(0, 0, 0));
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rb.setCenterOfMassTransform(ToBullet(NormalizedPose(desc.pose)));
    placement_->applyMassProperties(body);
    placement_->addBody(body);
}

std::unique_ptr<PhysicsWorld> PhysicsWorld::emptyLike() const {
    auto out = std::make_unique<PhysicsWorld>();
    out->gravity_ = gravity_;
    out->layers_ = layers_;
    return out;
}

std::unique_ptr<PhysicsWorld> PhysicsWorld::copy() const {
    auto out = emptyLike();
    out->bodies_.mirror(bodies_, [&](const BodyRecord& from, BodyRecord& to) {
        BodyDesc desc = from.desc;
        desc.pose = FromBullet(from.body->getWorldTransform());
        out->makeBody(to, desc);
        to.force = from.force;
        to.heldLinearVelocity = from.heldLinearVelocity;
        to.heldAngularVelocity = from.heldAngularVelocity;
        to.body->setLinearVelocity(from.body->getLinearVelocity());
        to.body->setAngularVelocity(from.body->getAngularVelocity());
    });
    out->colliders_.mirror(colliders_, [&](const ColliderRecord& from, ColliderRecord& to) {
        out->makeCollider(to, from.desc);
        to.staticPose = from.staticPose;
        if (!from.body) out->placement_->placeCollider(to);
    });
    // Each body's colliders in their attach order: a compound's child indices follow it.
    bodies_.forEachAlive([&](const BodyRecord& from) {
        BodyRecord& to = *out->bodies_.find(from.handle);
        for (const ColliderRecord* c : from.colliders) {
            ColliderRecord* mine = out->colliders_.find(c->handle);
            mine->body = &to;
            to.colliders.push_back(mine);
        }
        out->placement_->rebuildBody(to);
    });
    out->tracker_ = tracker_;
    return out;
}

// Turns the body's colliders into static ones before the record goes. A collider's centre is kept
// in its owner's frame, so taking over the body's pose leaves it in place: with an unrotated body
// at (5, 0, 0) and centre (0, 1, 0), it stays at (5, 1, 0).
void PhysicsWorld::destroyBody(BodyHandle handle) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "destroyBody");
    if (!body) return;
    Pose where = FromBullet(body->body->getWorldTransform());
    placement_->removeBody(*body);
    for (ColliderRecord* collider : body->colliders) {
        placement_->unplaceCollider(*collider);
        collider->body = nullptr;
        collider->childIndex = -1;
        collider->staticPose = where;
        placement_->placeCollider(*collider);
    }
    bodies_.release(*body);
}

// Switches the motion type without moving the body. Callers must pass a real change: repeating the
// current state would wipe the held velocities of a kinematic body, or overwrite a dynamic one's
// velocity with old held values.
void PhysicsWorld::applyKinematic(BodyRecord& body, bool kinematic) {
    btRigidBody& rb = *body.body;
    body.desc.kinematic = kinematic;
    placement_->applyMassProperties(body);
    if (kinematic) {
        body.heldLinearVelocity = body.heldAngularVelocity = {};
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rb.setLinearVelocity(ToBullet(body.heldLinearVelocity));
        rb.setAngularVelocity(body.desc.freezeRotation ? btVector3(0, 0, 0) : ToBullet(body.heldAngularVelocity));
    }
    // Start the pose history afresh: a kinematic body's velocity is its pose change per step.
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
}

// The two transform setters differ in the history they leave. setWorldTransform does not touch the
// interpolation transform, and Bullet divides the gap by dt: a kinematic body moved 0.1 with dt
// 0.02 pushes at 5 units per second. setCenterOfMassTransform moves both, so a teleported dynamic
// body gains no velocity.
void PhysicsWorld::setPose(BodyHandle handle, const Pose& pose) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "setPose");
    if (!body) return;
    btRigidBody& rb = *body->body;
    btTransform t = ToBullet(NormalizedPose(pose));
    if (body->desc.kinematic) rb.setWorldTransform(t);  // Bullet derives the push from the move
    else rb.setCenterOfMassTransform(t);
    // Queries may come before the next step, and the broadphase would still look for the body
    // within its old bounds.
    world_->updateSingleAabb(&rb);
    placement_->followBody(*body);
}

Pose PhysicsWorld::pose(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "pose");
    return body ? FromBullet(body->body->getWorldTransform()) : Pose{};
}

void PhysicsWorld::setLinearVelocity(BodyHandle handle, Vec3 velocity) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "setLinearVelocity");
    if (!body) return;
    if (body->desc.kinematic) body->heldLinearVelocity = velocity;
    else body->body->setLinearVelocity(ToBullet(velocity));
}

Vec3 PhysicsWorld::linearVelocity(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "linearVelocity");
    if (!body) return {};
    return body->desc.kinematic ? body->heldLinearVelocity : FromBullet(body->body->getLinearVelocity());
}

void PhysicsWorld::setAngularVelocity(BodyHandle handle, Vec3 radiansPerSecond) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "setAngularVelocity");
    if (!body) return;
    if (body->desc.freezeRotation) radiansPerSecond = {};
    if (body->desc.kinematic) body->heldAngularVelocity = radiansPerSecond;
    else body->body->setAngularVelocity(ToBullet(radiansPerSecond));
}

Vec3 PhysicsWorld::angularVelocity(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "angularVelocity");
    if (!body) return {};
    return body->desc.kinematic ? body->heldAngularVelocity : FromBullet(body->body->getAngularVelocity());
}

// Forces gather in the record until integrateVelocities uses them. Two calls of 10 on a mass of 2
// accelerate by 10, so with dt 0.02 the speed gains 0.2 before drag.
void PhysicsWorld::addForce(BodyHandle handle, Vec3 force) {
    ++revision_;
    if (BodyRecord* body = liveBody(handle, "addForce")) body->force += force;
}

void PhysicsWorld::setMass(BodyHandle handle, float mass) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "setMass");
    if (!body) return;
    body->desc.mass = ValidMass(mass);
    placement_->applyMassProperties(*body);
}

float PhysicsWorld::mass(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "mass");
    return body ? body->desc.mass : 0.0f;
}

void PhysicsWorld::setDrag(BodyHandle handle, float drag) {
    ++revision_;
    if (BodyRecord* body = liveBody(handle, "setDrag")) body->desc.drag = NonNegative(drag);
}

float PhysicsWorld::drag(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "drag");
    return body ? body->desc.drag : 0.0f;
}

void PhysicsWorld::setAngularDrag(BodyHandle handle, float drag) {
    ++revision_;
    if (BodyRecord* body = liveBody(handle, "setAngularDrag")) body->desc.angularDrag = NonNegative(drag);
}

float PhysicsWorld::angularDrag(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "angularDrag");
    return body ? body->desc.angularDrag : 0.0f;
}

void PhysicsWorld::setUseGravity(BodyHandle handle, bool on) {
    ++revision_;
    if (BodyRecord* body = liveBody(handle, "setUseGravity")) body->desc.useGravity = on;
}

bool PhysicsWorld::usesGravity(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "usesGravity");
    return body && body->desc.useGravity;
}

void PhysicsWorld::setKinematic(BodyHandle handle, bool kinematic) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "setKinematic");
    if (body && body->desc.kinematic != kinematic) applyKinematic(*body, kinematic);
}

bool PhysicsWorld::isKinematic(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "isKinematic");
    return body && body->desc.kinematic;
}

// The zero angular factor stops the solver from adding spin but leaves spin already there, so that
// is cleared both in Bullet and in the held value. Unfreezing does not bring it back.
void PhysicsWorld::setFreezeRotation(BodyHandle handle, bool frozen) {
    ++revision_;
    BodyRecord* body = liveBody(handle, "setFreezeRotation");
    if (!body) return;
    body->desc.freezeRotation = frozen;
    body->body->setAngularFactor(frozen ? 0.0f : 1.0f);
    if (frozen) {
        body->body->setAngularVelocity(btVector3(0, 0, 0));
        body->heldAngularVelocity = {};
    }
}

bool PhysicsWorld::isRotationFrozen(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "isRotationFrozen");
    return body && body->desc.freezeRotation;
}

void* PhysicsWorld::user(BodyHandle handle) const {
    BodyRecord* body = liveBody(handle, "user");
    return body ? body->desc.user : nullptr;
}

// --- layers and queries -------------------------------------------------------------

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    ++revision_;
    if (!LayerMatrix::valid(a) || !LayerMatrix::valid(b)) {
        Log::Error("PhysicsWorld: setLayerCollision: layers must be in 0..31");
        return;
    }
    if (layers_.collides(a, b) == collide) return;
    layers_.set(a, b, collide);
    placement_->refreshFilters();  // pairs are filtered when the broadphase finds them
}

namespace {
// Comparing bits makes a NaN argument equal to itself, so it still matches the memo, while 0.0 and
// -0.0 count as different and cost a fresh query.
std::uint32_t BitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);  // std::bit_cast, which the browser build's library lacks
    return bits;
}

// Packs a query into ten words that are compared as a whole. An argument that can change the
// answer must be in here, or the memo would answer a different question.
std::array<std::uint32_t, 10> Asked(Vec3 origin, Vec3 direction, float maxDistance, float radius, uint32_t layerMask,
                                    bool includeTriggers) {
    return {BitsOf(origin.x),    BitsOf(origin.y),    BitsOf(origin.z),      BitsOf(direction.x), BitsOf(direction.y),
            BitsOf(direction.z), BitsOf(maxDistance), BitsOf(radius), layerMask, includeTriggers ? 1u : 0u};
}
}  // namespace

// Answers from lastRay_ if the same ray was asked at the same revision_. The memo holds one ray,
// so two rays asked in turn displace each other. Although const, this writes the memo, so calls
// from several threads must be kept apart.
std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                bool includeTriggers) const {
    auto asked = Asked(origin, direction, maxDistance, 0, layerMask, includeTriggers);
    if (lastRay_.revision != revision_ || lastRay_.asked != asked) {
        lastRay_ = {asked, revision_, query_->raycast(origin, direction, maxDistance, layerMask, includeTriggers)};
    }
    return lastRay_.answer;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 bool includeTriggers) const {
    return query_->raycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
}

// Works like raycast with a memo of its own, so a ray and a sphere cast repeated side by side both
// keep their answers. The radius is part of the key.
std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   uint32_t layerMask, bool includeTriggers) const {
    auto asked = Asked(origin, direction, maxDistance, radius, layerMask, includeTriggers);
    if (lastSphere_.revision != revision_ || lastSphere_.asked != asked) {
        lastSphere_ = {asked, revision_,
                       query_->sphereCast(origin, radius, direction, maxDistance, layerMask, includeTriggers)};
    }
    return lastSphere_.answer;
}

// shapeCast gets the pose of the shape, not of its owner, so the centre is turned by the owner's
// rotation and added: an owner at (5, 0, 0) with a half turn about z and centre (0, 1, 0) puts the
// shape at (5, -1, 0). An inactive collider gives no hit and logs nothing.
std::optional<RaycastHit> PhysicsWorld::colliderCast(ColliderHandle handle, const Pose& from, Vec3 direction,
                                                     float maxDistance, uint32_t layerMask, bool includeTriggers,
                                                     CastTargets targets) const {
    ColliderRecord* collider = liveCollider(handle, "colliderCast");
    if (!collider || !collider->active()) return std::nullopt;
    Pose placed = from;
    placed.position = from.position + from.rotation * collider->desc.shape.center;
    return query_->shapeCast(*collider->shape, placed, direction, maxDistance, layerMask, includeTriggers, collider,
                             collider->body, targets);
}

float PhysicsWorld::overlapDepth(ColliderHandle handle, const Pose& at) const {
    ColliderRecord* collider = liveCollider(handle, "overlapDepth");
    if (!collider || !collider->active()) return 0;
    Pose placed = at;
    placed.position = at.position + at.rotation * collider->desc.shape.center;
    return query_->overlapDepth(*collider->shape, placed, collider, collider->body);
}

}  // namespace engine
