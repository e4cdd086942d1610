#pragma once
// Keeps each record's Bullet objects where its state says they belong. A body is one
// btRigidBody whose shape is a compound of its enabled solid colliders; a static collider,
// and a trigger of a body, is a btCollisionObject of its own, because Bullet decides
// contact response per object, not per compound child. After any change to a collider,
// reseat it; the body's pose and velocity survive a rebuild.
class btDiscreteDynamicsWorld;

namespace engine {

struct BodyRecord;
struct ColliderRecord;

class BulletPlacement {
public:
    explicit BulletPlacement(btDiscreteDynamicsWorld& world) : world_(world) {}

    void addBody(BodyRecord& body);
    void removeBody(BodyRecord& body);
    void rebuildBody(BodyRecord& body);
    // Mass, inertia and the kinematic and rotation flags, from the record.
    void applyMassProperties(BodyRecord& body);

    void reseat(ColliderRecord& collider);
    void placeCollider(ColliderRecord& collider);
    void unplaceCollider(ColliderRecord& collider);
    // Moves a body's trigger objects to where the body is.
    void followBody(const BodyRecord& body);
    // Lets the broadphase find every pair anew, through the current filter.
    void refreshFilters();

private:
    btDiscreteDynamicsWorld& world_;
};

}  // namespace engine
