#include "platform/physics/BulletPlacement.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/RecordLookup.h"

namespace engine {
namespace {

// Pairs are chosen by CollisionFilter, so every object is in every group.
constexpr int kAllGroups = -1;

btTransform Offset(Vec3 center) { return btTransform(btQuaternion::getIdentity(), ToBullet(center)); }

}  // namespace

void BulletPlacement::addBody(BodyRecord& body) {
    world_.addRigidBody(body.body.get(), kAllGroups, kAllGroups);
    body.body->forceActivationState(DISABLE_DEACTIVATION);  // game code sets velocities every step
}

void BulletPlacement::removeBody(BodyRecord& body) { world_.removeRigidBody(body.body.get()); }

// Taking the body out of the world drops every pair and manifold that refers to the old
// shapes.
void BulletPlacement::rebuildBody(BodyRecord& body) {
    btRigidBody& rb = *body.body;
    removeBody(body);
    for (ColliderRecord* collider : body.colliders) unplaceCollider(*collider);

    auto compound = std::make_unique<btCompoundShape>(false, int(body.colliders.size()));
    body.children.clear();
    body.solidLayers = 0;
    for (ColliderRecord* collider : body.colliders) {
        collider->childIndex = -1;
        if (!collider->active() || collider->desc.trigger) continue;
        collider->childIndex = int(body.children.size());
        compound->addChildShape(Offset(collider->desc.shape.center), collider->shape.get());
        body.children.push_back(collider);
        body.solidLayers |= collider->layerBit();
    }
    rb.setCollisionShape(compound.get());
    body.compound = std::move(compound);
    applyMassProperties(body);
    addBody(body);
    for (ColliderRecord* collider : body.colliders) placeCollider(*collider);
}

void BulletPlacement::applyMassProperties(BodyRecord& body) {
    btRigidBody& rb = *body.body;
    // Bullet marks a zero mass as static; a kinematic body is a moving one.
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    if (body.desc.kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        float mass = body.desc.mass;
        btVector3 inertia = btVector3(mass, mass, mass) / 6;  // a unit cube's, for a body with no solid collider
        if (!body.children.empty()) body.compound->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    rb.setCollisionFlags(flags);
    rb.setAngularFactor(body.desc.freezeRotation ? 0.0f : 1.0f);
    rb.updateInertiaTensor();
}

void BulletPlacement::reseat(ColliderRecord& collider) {
    unplaceCollider(collider);
    if (collider.body) rebuildBody(*collider.body);
    else placeCollider(collider);
}

// Only colliders that are objects of their own; solid colliders of a body are children
// of its compound instead.
void BulletPlacement::placeCollider(ColliderRecord& collider) {
    if (collider.objectInWorld || !collider.active()) return;
    if (collider.body && !collider.desc.trigger) return;
    if (!collider.object) {
        collider.object = std::make_unique<btCollisionObject>();
        collider.object->setUserPointer(&collider);
        collider.object->setUserIndex(kRoleCollider);
    }
    btCollisionObject& object = *collider.object;
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= collider.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setCollisionShape(collider.shape.get());
    object.setFriction(collider.desc.friction);
    object.setRestitution(collider.desc.restitution);
    btTransform owner = collider.body ? collider.body->body->getWorldTransform() : ToBullet(collider.staticPose);
    object.setWorldTransform(owner * Offset(collider.desc.shape.center));
    world_.addCollisionObject(&object, kAllGroups, kAllGroups);
    // Its bounds are refreshed by hand whenever it moves, not every step.
    object.forceActivationState(ISLAND_SLEEPING);
    collider.objectInWorld = true;
}

void BulletPlacement::unplaceCollider(ColliderRecord& collider) {
    if (!collider.objectInWorld) return;
    world_.removeCollisionObject(collider.object.get());
    collider.objectInWorld = false;
}

void BulletPlacement::followBody(const BodyRecord& body) {
    const btTransform& t = body.body->getWorldTransform();
    for (ColliderRecord* collider : body.colliders) {
        if (!collider->objectInWorld) continue;
        collider->object->setWorldTransform(t * Offset(collider->desc.shape.center));
        world_.updateSingleAabb(collider->object.get());
    }
}

void BulletPlacement::refreshFilters() {
    btCollisionObjectArray& objects = world_.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) world_.refreshBroadphaseProxy(objects[i]);
}

}  // namespace engine
