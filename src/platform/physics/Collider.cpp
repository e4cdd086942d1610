#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace engine {

// Only the world is touched: the object's other components may be gone already.
Collider::~Collider() {
    if (!system_) return;
    if (handle_) system_->world().destroyCollider(handle_);
    system_->remove(this);
}

PhysicsWorld* Collider::world() const { return system_ && handle_ ? &system_->world() : nullptr; }

Pose Collider::objectPose() const { return {transform().position(), transform().rotation()}; }

// The scale the object shows in the world, axis by axis (rotated parents taken as unrotated).
Vec3 Collider::objectScale() const {
    // Multiplies up the parent chain: a local scale of 2 under a parent scaled by 3 gives 6 on
    // that axis.
    Vec3 s{1, 1, 1};
    for (const Transform* t = &transform(); t; t = t->parent()) s = s * t->localScale();
    return s;
}

void Collider::OnEnable() {
    if (!system_) {
        system_ = PhysicsSystem::In(context());
        if (!system_) return;
        system_->add(this);
    }
    enterWorld();
}

void Collider::enterWorld() {
    if (!system_ || !object().alive()) return;
    PhysicsWorld& w = system_->world();
    if (handle_) {
        if (!body_) w.setStaticPose(handle_, objectPose());
        w.setEnabled(handle_, true);
        return;
    }
    if (!hasShape()) return;
    // scale_ and layer_ remember what the world was given, so that later checks send only
    // differences.
    scale_ = objectScale();
    layer_ = object().layer();
    ColliderDesc desc;
    desc.shape = shapeFor(scale_);
    desc.layer = layer_;
    desc.trigger = isTrigger_;
    desc.friction = friction_;
    desc.user = this;
    RigidBody* rb = object().GetComponent<RigidBody>();
    // A body that has no handle yet does not count: the collider is then created static.
    if (rb && rb->handle()) {
        handle_ = w.createCollider(desc, rb->handle());
        body_ = rb;
    } else {
        handle_ = w.createStaticCollider(desc, objectPose());
        body_ = nullptr;
    }
}

void Collider::destroyInWorld() {
    if (world()) world()->destroyCollider(handle_);
    // With the handle cleared, a second call and the destructor find nothing left to destroy.
    handle_ = {};
    body_ = nullptr;
}

void Collider::OnDisable() {
    if (world()) world()->setEnabled(handle_, false);
}

void Collider::OnDestroy() { destroyInWorld(); }

void Collider::OnTransformChanged() {
    if (!world()) return;
    Vec3 s = objectScale();
    // Only a changed scale needs a new shape; a plain move skips the rebuild.
    if (!(s == scale_)) {
        scale_ = s;
        world()->setShape(handle_, shapeFor(s));
    }
    if (!body_) world()->setStaticPose(handle_, objectPose());
}

void Collider::shapeChanged() {
    if (!system_) return;
    if (!hasShape()) {
        destroyInWorld();
        return;
    }
    // A first shape has no record to update, so the collider enters the world now, but only if it
    // is active.
    if (!handle_) {
        if (isActiveAndEnabled()) enterWorld();
        return;
    }
    world()->setShape(handle_, shapeFor(scale_));
}

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (world()) world()->setTrigger(handle_, trigger);
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    if (world()) world()->setFriction(handle_, friction);
}

}  // namespace engine
