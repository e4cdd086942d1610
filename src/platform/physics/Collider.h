#pragma once
// The base of the colliders. A collider on an object with a RigidBody moves with the
// body; without one it is static and follows its object's Transform when code moves it.
// It collides on its object's layer; a disabled collider (or one on an inactive object)
// is out of the world. The object's scale is applied to its shape.
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TransformListener.h"

namespace engine {

class PhysicsSystem;
class PhysicsWorld;
class RigidBody;

class Collider : public Component, public TransformListener {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // A touching pair uses the mean of its two colliders' friction.
    float friction() const { return friction_; }
    void setFriction(float friction);
    // The body this collider moves with, or nullptr when it is static.
    RigidBody* attachedRigidbody() const { return body_; }
    ColliderHandle handle() const { return handle_; }

protected:
    template <class T> static void DescribeCollider(Fields<T>& f) {
        f.field("isTrigger", &Collider::isTrigger_).field("friction", &Collider::friction_);
    }
    // The shape in the object's frame, with the object's world scale applied.
    virtual ShapeDesc shapeFor(Vec3 scale) const = 0;
    // A mesh collider without a mesh has none and stays out of the world.
    virtual bool hasShape() const { return true; }
    // Subclasses call this after a change of their size or mesh.
    void shapeChanged();
    // The scale the object shows in the world.
    Vec3 objectScale() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

private:
    friend class PhysicsSystem;
    friend class RigidBody;
    void enterWorld();
    void destroyInWorld();
    PhysicsWorld* world() const;
    Pose objectPose() const;

    bool isTrigger_ = false;
    float friction_ = 0.6f;

    PhysicsSystem* system_ = nullptr;
    ColliderHandle handle_;
    RigidBody* body_ = nullptr;
    int layer_ = 0;
    Vec3 scale_{1, 1, 1};
};

}  // namespace engine
