#pragma once
// A rigid body on its object: moved by gravity, forces and contacts, or, kinematic, only
// by code. Code that moves the object's Transform moves the body with it at once; after
// each physics step the body's pose is written back to the Transform. The colliders on
// the same object move with it.
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/TransformListener.h"

namespace engine {

class PhysicsSystem;
class PhysicsWorld;

class RigidBody : public Component, public TransformListener {
public:
    static void Describe(Fields<RigidBody>& f);
    ~RigidBody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // May be switched at any time; a body turned dynamic starts from the velocity set
    // while it was kinematic (zero unless set).
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool frozen);

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);
    // Continuous and mass dependent: the next step changes the velocity by force / mass * step.
    void AddForce(Vec3 force);
    // The body's pose in the world (the Transform's until the body exists).
    Vec3 position() const;
    Quat rotation() const;

    BodyHandle handle() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

private:
    friend class PhysicsSystem;
    void createBody();
    void destroyBody();
    void writeBack();  // after a step
    PhysicsWorld* world() const;
    Pose transformPose() const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;

    PhysicsSystem* system_ = nullptr;
    BodyHandle body_;
    Pose lastPose_;         // the pose last given to or taken from the Transform
    bool writingBack_ = false;
};

}  // namespace engine
