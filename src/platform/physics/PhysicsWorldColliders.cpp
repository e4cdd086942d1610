#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletPlacement.h"
#include "platform/physics/RecordLookup.h"
#include "platform/physics/ValueChecks.h"
#include "platform/physics/ShapeBuilder.h"

// The collider half of PhysicsWorld.
namespace engine {

namespace {

// Creation falls back to layer 0 where setLayer refuses the change, because a new record has no
// earlier layer to keep. Later code can thus take a stored layer as valid.
ColliderDesc Sanitized(ColliderDesc desc) {
    if (!LayerMatrix::valid(desc.layer)) {
        Log::Error("PhysicsWorld: collider layer " + std::to_string(desc.layer) + " is not in 0..31; using 0");
        desc.layer = 0;
    }
    desc.friction = NonNegative(desc.friction);
    desc.restitution = NonNegative(desc.restitution);
    return desc;
}

}  // namespace

// Leaving the world ends the collider's trigger pairs at once (see the header).
void PhysicsWorld::leaveWorld(ColliderRecord& collider) {
    if (collider.active()) tracker_.colliderLeft(collider.handle);
}


ColliderRecord& PhysicsWorld::newCollider(const ColliderDesc& desc) {
    ColliderRecord& collider = colliders_.take();
    makeCollider(collider, desc);
    return collider;
}

void PhysicsWorld::makeCollider(ColliderRecord& collider, const ColliderDesc& desc) {
    collider.desc = Sanitized(desc);
    collider.layers = &layers_;
    collider.shape = ShapeBuilder::build(collider.desc.shape);
    if (collider.shape) collider.shape->setUserPointer(&collider);  // for the compound child filter
}

ColliderHandle PhysicsWorld::createCollider(const ColliderDesc& desc, BodyHandle bodyHandle) {
    ++revision_;
    // Checked before newCollider, so that a dead body leaves no ownerless record behind.
    BodyRecord* body = liveBody(bodyHandle, "createCollider");
    if (!body) return {};
    ColliderRecord& collider = newCollider(desc);
    collider.body = body;
    body->colliders.push_back(&collider);
    placement_->rebuildBody(*body);
    return collider.handle;
}

ColliderHandle PhysicsWorld::createStaticCollider(const ColliderDesc& desc, const Pose& pose) {
    ++revision_;
    ColliderRecord& collider = newCollider(desc);
    collider.staticPose = NormalizedPose(pose);
    placement_->placeCollider(collider);
    return collider.handle;
}

// The order matters: leaveWorld needs a collider that is still active, Bullet must let go of the
// shape before release, and the body's list must drop the pointer before the rebuild. The exit
// event comes with the next step, which finds no record and leaves this side's user pointers null.
void PhysicsWorld::destroyCollider(ColliderHandle handle) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "destroyCollider");
    if (!collider) return;
    leaveWorld(*collider);
    placement_->unplaceCollider(*collider);
    if (BodyRecord* body = collider->body) {
        std::erase(body->colliders, collider);
        placement_->rebuildBody(*body);
    }
    colliders_.release(*collider);
}

void PhysicsWorld::attachCollider(ColliderHandle handle, BodyHandle bodyHandle) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "attachCollider");
    BodyRecord* body = liveBody(bodyHandle, "attachCollider");
    if (!collider || !body || collider->body == body) return;
    // Attaching can move the collider in the world: its centre now counts from the body's origin,
    // and the old staticPose goes unused. leaveWorld is not called, as the collider is seated
    // again under the same handle.
    placement_->unplaceCollider(*collider);
    if (BodyRecord* old = collider->body) {
        std::erase(old->colliders, collider);
        placement_->rebuildBody(*old);
    }
    collider->body = body;
    body->colliders.push_back(collider);
    placement_->rebuildBody(*body);
}

void PhysicsWorld::detachCollider(ColliderHandle handle) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "detachCollider");
    if (!collider || !collider->body) return;
    BodyRecord& body = *collider->body;
    placement_->unplaceCollider(*collider);
    collider->staticPose = FromBullet(body.body->getWorldTransform());
    collider->body = nullptr;
    std::erase(body.colliders, collider);
    placement_->rebuildBody(body);
    placement_->placeCollider(*collider);
}

BodyHandle PhysicsWorld::bodyOf(ColliderHandle handle) const {
    ColliderRecord* collider = liveCollider(handle, "bodyOf");
    return collider && collider->body ? collider->body->handle : BodyHandle{};
}

void PhysicsWorld::setStaticPose(ColliderHandle handle, const Pose& pose) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setStaticPose");
    if (!collider) return;
    if (collider->body) {
        Log::Error("PhysicsWorld: setStaticPose: the collider moves with its body; set the body's pose");
        return;
    }
    collider->staticPose = NormalizedPose(pose);
    if (!collider->objectInWorld) return;
    // Multiplied on the right, the centre is turned by the static pose before its position is
    // added, the same placement colliderCast works out by hand.
    btTransform offset(btQuaternion::getIdentity(), ToBullet(collider->desc.shape.center));
    collider->object->setWorldTransform(ToBullet(collider->staticPose) * offset);
    world_->updateSingleAabb(collider->object.get());
}

// For an attached collider this is the last pose it had as a static one, not where it is now.
Pose PhysicsWorld::staticPose(ColliderHandle handle) const {
    ColliderRecord* collider = liveCollider(handle, "staticPose");
    return collider ? collider->staticPose : Pose{};
}

void PhysicsWorld::setEnabled(ColliderHandle handle, bool enabled) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setEnabled");
    if (!collider || collider->desc.enabled == enabled) return;
    if (!enabled) leaveWorld(*collider);
    collider->desc.enabled = enabled;
    placement_->reseat(*collider);
}

bool PhysicsWorld::isEnabled(ColliderHandle handle) const {
    ColliderRecord* collider = liveCollider(handle, "isEnabled");
    return collider && collider->desc.enabled;
}

void PhysicsWorld::setTrigger(ColliderHandle handle, bool trigger) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setTrigger");
    if (!collider || collider->desc.trigger == trigger) return;
    collider->desc.trigger = trigger;
    placement_->reseat(*collider);
}

bool PhysicsWorld::isTrigger(ColliderHandle handle) const {
    ColliderRecord* collider = liveCollider(handle, "isTrigger");
    return collider && collider->desc.trigger;
}

void PhysicsWorld::setLayer(ColliderHandle handle, int layer) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setLayer");
    if (!collider || collider->desc.layer == layer) return;
    if (!LayerMatrix::valid(layer)) {
        Log::Error("PhysicsWorld: setLayer: layer " + std::to_string(layer) + " is not in 0..31");
        return;
    }
    collider->desc.layer = layer;
    placement_->reseat(*collider);  // re-entering the broadphase filters its pairs anew
}

int PhysicsWorld::layer(ColliderHandle handle) const {
    ColliderRecord* collider = liveCollider(handle, "layer");
    return collider ? collider->desc.layer : 0;
}

// A failed build takes the collider out of the world but still stores the new description, so
// shape() returns what was asked for. With a good shape leaveWorld is skipped, and trigger pairs
// can carry on across the swap.
void PhysicsWorld::setShape(ColliderHandle handle, const ShapeDesc& shape) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setShape");
    if (!collider) return;
    std::unique_ptr<btCollisionShape> newShape = ShapeBuilder::build(shape);
    if (!newShape) leaveWorld(*collider);
    else newShape->setUserPointer(collider);
    placement_->unplaceCollider(*collider);
    // The old shape lives until Bullet no longer refers to it.
    std::unique_ptr<btCollisionShape> oldShape = std::move(collider->shape);
    collider->shape = std::move(newShape);
    collider->desc.shape = shape;
    placement_->reseat(*collider);
}

// Size, radius and height fall back to their defaults, because convexMesh starts from a new
// ShapeDesc; the rest is setShape's work.
void PhysicsWorld::setPoints(ColliderHandle handle, std::vector<Vec3> points) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setPoints");
    if (!collider) return;
    ShapeDesc shape = ShapeDesc::convexMesh(std::move(points), collider->desc.shape.center);
    setShape(handle, shape);
}

// Returns a reference into the record, so copy it if it must outlast a setShape or the collider.
// The static default gives a dead handle something lasting to refer to.
const ShapeDesc& PhysicsWorld::shape(ColliderHandle handle) const {
    static const ShapeDesc none;
    ColliderRecord* collider = liveCollider(handle, "shape");
    return collider ? collider->desc.shape : none;
}

void PhysicsWorld::setFriction(ColliderHandle handle, float friction) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setFriction");
    if (!collider) return;
    collider->desc.friction = NonNegative(friction);
    // A collider may have no object of its own; then desc alone holds the new value.
    if (collider->object) collider->object->setFriction(collider->desc.friction);
}

void PhysicsWorld::setRestitution(ColliderHandle handle, float restitution) {
    ++revision_;
    ColliderRecord* collider = liveCollider(handle, "setRestitution");
    if (!collider) return;
    collider->desc.restitution = NonNegative(restitution);
    if (collider->object) collider->object->setRestitution(collider->desc.restitution);
}

void* PhysicsWorld::user(ColliderHandle handle) const {
    ColliderRecord* collider = liveCollider(handle, "user");
    return collider ? collider->desc.user : nullptr;
}

}  // namespace engine
