#pragma once
// The engine's rigid-body world on Bullet: bodies, colliders, layers, queries and the
// contact and trigger events of each step. One instance per engine; it knows nothing of
// scene objects: each body and collider carries an opaque user pointer for its owner.
//
// The caller runs the fixed-step loop: step(dt) simulates exactly one step of dt, with no
// sub-steps and no interpolation, so the same calls give bit-for-bit the same poses.
// Bodies never sleep. Handles to destroyed things are recognised and ignored (an error
// line; getters give defaults).
//
// Events, read after each step with events(), never from inside Bullet, so that a
// reaction may create, move or destroy anything:
//  - ContactBegin: two solid colliders that touch in this step and did not in the last;
//  - TriggerStay: every step in which a collider overlaps a trigger;
//  - TriggerExit: the first step in which such an overlap is gone; also when one of the
//    pair leaves the world (disabled, destroyed, or left without a shape): that exit
//    comes with the next step whatever happens meanwhile, and a destroyed collider's
//    side has its user pointers cleared, so that the other owner can forget it safely.
// Queries: a ray or a sphere cast asked again just as before with nothing changed since
// (a frame without a physics step asks what the frame before asked) is answered from the
// last time. Every call that changes the world counts as a change (revision_).
// Touching means closer than kTouchDistance. Pairs are found for every kind of owner
// (dynamic, kinematic, static) except two static colliders, per collider even on a body
// with several; only pairs with a dynamic body and no trigger push each other apart.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RecordSlots.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

struct BodyRecord;
struct ColliderRecord;
class BulletPlacement;
class CollisionFilter;
class PhysicsDispatcher;
class SceneQuery;

class PhysicsWorld {
public:
    // How close two colliders must be to count as touching.
    static constexpr float kTouchDistance = 0.001f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(Vec3 gravity) {
        ++revision_;
        gravity_ = gravity;
    }
    Vec3 gravity() const { return gravity_; }

    // One simulation step: per dynamic body, gravity and the added forces change the
    // velocity, then drag scales it, then Bullet solves contacts and moves everything.
    void step(float dt);
    const std::vector<ContactEvent>& events() const { return events_; }

    // --- bodies ---
    BodyHandle createBody(const BodyDesc& desc);
    // Its colliders stay, as static colliders where the body was.
    void destroyBody(BodyHandle body);
    bool isValid(BodyHandle body) const;

    // A dynamic body is teleported and keeps its velocity. A kinematic body is where the
    // next step finds it, and pushes what is in its way as if it had moved there in that step.
    void setPose(BodyHandle body, const Pose& pose);
    Pose pose(BodyHandle body) const;
    void setLinearVelocity(BodyHandle body, Vec3 velocity);
    Vec3 linearVelocity(BodyHandle body) const;
    void setAngularVelocity(BodyHandle body, Vec3 radiansPerSecond);
    Vec3 angularVelocity(BodyHandle body) const;
    // Continuous and mass dependent: the next step accelerates by force / mass; then cleared.
    void addForce(BodyHandle body, Vec3 force);

    void setMass(BodyHandle body, float mass);
    float mass(BodyHandle body) const;
    void setDrag(BodyHandle body, float drag);
    float drag(BodyHandle body) const;
    void setAngularDrag(BodyHandle body, float drag);
    float angularDrag(BodyHandle body) const;
    void setUseGravity(BodyHandle body, bool on);
    bool usesGravity(BodyHandle body) const;
    // Kinematic: moved only by setPose, pushes dynamic bodies, is not pushed. Its
    // velocity is then only kept; turning dynamic again starts from the kept velocity
    // (zero unless set meanwhile) at the current pose.
    void setKinematic(BodyHandle body, bool kinematic);
    bool isKinematic(BodyHandle body) const;
    void setFreezeRotation(BodyHandle body, bool frozen);
    bool isRotationFrozen(BodyHandle body) const;
    void* user(BodyHandle body) const;

    // --- colliders ---
    ColliderHandle createCollider(const ColliderDesc& desc, BodyHandle body);  // moves with the body
    ColliderHandle createStaticCollider(const ColliderDesc& desc, const Pose& pose);
    void destroyCollider(ColliderHandle collider);
    bool isValid(ColliderHandle collider) const;

    void attachCollider(ColliderHandle collider, BodyHandle body);
    void detachCollider(ColliderHandle collider);  // becomes static where it is
    BodyHandle bodyOf(ColliderHandle collider) const;
    void setStaticPose(ColliderHandle collider, const Pose& pose);  // static colliders only
    Pose staticPose(ColliderHandle collider) const;

    void setEnabled(ColliderHandle collider, bool enabled);
    bool isEnabled(ColliderHandle collider) const;
    void setTrigger(ColliderHandle collider, bool trigger);
    bool isTrigger(ColliderHandle collider) const;
    void setLayer(ColliderHandle collider, int layer);
    int layer(ColliderHandle collider) const;
    void setShape(ColliderHandle collider, const ShapeDesc& shape);
    // Makes it a convex mesh of these points, keeping its centre.
    void setPoints(ColliderHandle collider, std::vector<Vec3> points);
    const ShapeDesc& shape(ColliderHandle collider) const;
    // A touching pair uses the mean of its two colliders' values.
    void setFriction(ColliderHandle collider, float friction);
    void setRestitution(ColliderHandle collider, float restitution);
    void* user(ColliderHandle collider) const;

    // --- layers ---
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const { return layers_.collides(a, b); }

    // --- queries: nearest hit first; triggers only when asked for ---
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = kAllLayers,
                                      bool includeTriggers = false) const;
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers, bool includeTriggers = false) const;
    // Colliders the sphere already touches where it starts are ignored.
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                         uint32_t layerMask = kAllLayers, bool includeTriggers = false) const;
    // Sweeps a convex collider's own shape as if its owner stood at `from`, ignoring the
    // colliders of its own body. What the shape already rests on where it starts is a hit
    // at distance 0; what it only touches beside it is not hit. Nothing for a collider
    // that is not in the world or not convex.
    std::optional<RaycastHit> colliderCast(ColliderHandle collider, const Pose& from, Vec3 direction, float maxDistance,
                                           uint32_t layerMask = kAllLayers, bool includeTriggers = false,
                                           CastTargets targets = CastTargets::Everything) const;

    // How deep a convex collider, were its owner at `at`, would reach into the solid
    // colliders there (0 when it would only touch them or be clear); its own body's never count.
    float overlapDepth(ColliderHandle collider, const Pose& at) const;

    // A world of the same bodies and colliders, where they are now, moving as they move
    // now, under the same handles, layers and gravity, remembering which pairs touched in
    // the last step (so its first step begins no contact that goes on); what it does
    // changes nothing here. Its Bullet solver starts cold, so a stack may settle a little
    // differently. Owners' user pointers are the same: they name the originals.
    std::unique_ptr<PhysicsWorld> copy() const;
    // A new world with nothing in it, under the same gravity and layers.
    std::unique_ptr<PhysicsWorld> emptyLike() const;

    // Bullet's own world, read only: for baselines that rebuild the same bodies bare.
    const btDiscreteDynamicsWorld& bullet() const { return *world_; }

private:
    BodyRecord* findBody(BodyHandle handle) const;
    ColliderRecord* findCollider(ColliderHandle handle) const;
    BodyRecord* liveBody(BodyHandle handle, const char* action) const;
    ColliderRecord* liveCollider(ColliderHandle handle, const char* action) const;
    ColliderRecord& newCollider(const ColliderDesc& desc);
    void makeBody(BodyRecord& body, const BodyDesc& desc);
    void makeCollider(ColliderRecord& collider, const ColliderDesc& desc);

    void integrateVelocities(float dt);
    void clearPassThroughContacts();
    void collectTouches();
    void applyKinematic(BodyRecord& body, bool kinematic);
    void leaveWorld(ColliderRecord& collider);

    Vec3 gravity_{0, -9.81f, 0};
    LayerMatrix layers_;
    std::unique_ptr<CollisionFilter> filter_;
    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<PhysicsDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<BulletPlacement> placement_;
    std::unique_ptr<SceneQuery> query_;

    RecordSlots<BodyRecord> bodies_;
    RecordSlots<ColliderRecord> colliders_;

    ContactTracker tracker_;
    std::vector<PairEvent> pairEvents_;
    std::vector<ContactEvent> events_;

    // Counts the calls that changed the world; each non-const member bumps it first.
    std::uint64_t revision_ = 0;
    // The last ray and the last sphere cast: what was asked (bit for bit), when, the answer.
    struct QueryMemo {
        std::array<std::uint32_t, 10> asked{};
        std::uint64_t revision = ~std::uint64_t{0};
        std::optional<RaycastHit> answer;
    };
    mutable QueryMemo lastRay_, lastSphere_;
};

}  // namespace engine
