#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Object.h"

namespace engine {

void RigidBody::Describe(Fields<RigidBody>& f) {
    f.field("mass", &RigidBody::mass_)
        .field("drag", &RigidBody::drag_)
        .field("angularDrag", &RigidBody::angularDrag_)
        .field("useGravity", &RigidBody::useGravity_)
        .field("isKinematic", &RigidBody::isKinematic_)
        .field("freezeRotation", &RigidBody::freezeRotation_);
}

// The object's other components may be gone already: only the world is touched here.
RigidBody::~RigidBody() {
    if (!system_) return;
    if (body_) system_->world().destroyBody(body_);
    system_->remove(this);
}

// Null until both the system and the body exist, so a single test guards each use of body_ below.
PhysicsWorld* RigidBody::world() const { return system_ && body_ ? &system_->world() : nullptr; }

Pose RigidBody::transformPose() const { return {transform().position(), transform().rotation()}; }

void RigidBody::OnEnable() {
    if (!system_) {
        system_ = PhysicsSystem::In(context());
        if (!system_) return;
        system_->add(this);
    }
    createBody();
}

void RigidBody::OnDisable() { destroyBody(); }
void RigidBody::OnDestroy() { destroyBody(); }

void RigidBody::createBody() {
    if (!system_ || body_) return;
    BodyDesc desc;
    // Seeding lastPose_ with the same pose means that a body which has not moved causes no write
    // to the Transform.
    desc.pose = lastPose_ = transformPose();
    desc.mass = mass_;
    desc.drag = drag_;
    desc.angularDrag = angularDrag_;
    desc.useGravity = useGravity_;
    desc.kinematic = isKinematic_;
    desc.freezeRotation = freezeRotation_;
    desc.user = this;
    PhysicsWorld& w = system_->world();
    body_ = w.createBody(desc);
    for (Collider* c : object().GetComponents<Collider>()) {
        // A collider with no handle yet has nothing in the world to attach.
        if (!c->handle_) continue;
        w.attachCollider(c->handle_, body_);
        c->body_ = this;
    }
}

// The colliders stay where the body was, as static ones.
void RigidBody::destroyBody() {
    if (!body_) return;
    if (system_) {
        system_->world().destroyBody(body_);
        for (Collider* c : object().GetComponents<Collider>())
            if (c->body_ == this) c->body_ = nullptr;
    }
    body_ = {};
}

void RigidBody::OnTransformChanged() {
    // During writeBack the Transform briefly has the new position with the old rotation; without
    // this flag that mixed pose could be sent to the body.
    if (writingBack_ || !world()) return;
    lastPose_ = transformPose();
    world()->setPose(body_, lastPose_);
}

void RigidBody::writeBack() {
    if (!world()) return;
    Pose p = world()->pose(body_);
    // An exact comparison is enough: a body at rest leaves the Transform untouched.
    if (p.position == lastPose_.position && p.rotation == lastPose_.rotation) return;
    lastPose_ = p;
    writingBack_ = true;
    transform().setPosition(p.position);
    transform().setRotation(p.rotation);
    writingBack_ = false;
}

void RigidBody::setMass(float mass) {
    // The field is stored even without a body, so createBody picks it up later. The other setting
    // setters work the same way.
    mass_ = mass;
    if (world()) world()->setMass(body_, mass);
}

void RigidBody::setDrag(float drag) {
    drag_ = drag;
    if (world()) world()->setDrag(body_, drag);
}

void RigidBody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (world()) world()->setAngularDrag(body_, drag);
}

void RigidBody::setUseGravity(bool on) {
    useGravity_ = on;
    if (world()) world()->setUseGravity(body_, on);
}

void RigidBody::setKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (world()) world()->setKinematic(body_, kinematic);
}

void RigidBody::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (world()) world()->setFreezeRotation(body_, frozen);
}

Vec3 RigidBody::velocity() const { return world() ? world()->linearVelocity(body_) : Vec3{}; }

void RigidBody::setVelocity(Vec3 velocity) {
    // Unlike the settings above, a velocity has no field here: without a body the call is dropped
    // and the getter gives zero.
    if (world()) world()->setLinearVelocity(body_, velocity);
}

Vec3 RigidBody::angularVelocity() const { return world() ? world()->angularVelocity(body_) : Vec3{}; }

void RigidBody::setAngularVelocity(Vec3 radiansPerSecond) {
    if (world()) world()->setAngularVelocity(body_, radiansPerSecond);
}

void RigidBody::AddForce(Vec3 force) {
    if (world()) world()->addForce(body_, force);
}

Vec3 RigidBody::position() const { return world() ? world()->pose(body_).position : transform().position(); }
Quat RigidBody::rotation() const { return world() ? world()->pose(body_).rotation : transform().rotation(); }

}  // namespace engine
