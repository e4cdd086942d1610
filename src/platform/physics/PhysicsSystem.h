#pragma once
// The scene's physics: one PhysicsWorld and the RigidBody and Collider components that
// live in it. A step brings the bodies of destroyed objects out, runs one world step,
// writes the moved bodies' poses back to their Transforms and then calls the contact and
// trigger callbacks of both objects of each pair, outside Bullet, so that a callback may
// destroy, move or create anything. The engine owns one and makes it current; without a
// current system the components stay out of any world.
//
// A world that every body and collider has left (a scene unloaded) is replaced by a fresh
// one, with the same gravity and layers, before the next one enters: Bullet's broadphase,
// pair cache and contact pools, and the record slots' order, remember what went before, and
// a scene must play the same whatever was played before it (a retry as the first attempt).
#include "platform/physics/PhysicsWorld.h"
#include "platform/base/Context.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class RigidBody;

class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    static PhysicsSystem* current();
    static PhysicsSystem* In(Context& context);  // a context's (a component's: its object's)
    static void SetCurrent(PhysicsSystem* system);

    PhysicsWorld& world() { return *world_; }
    const PhysicsWorld& world() const { return *world_; }

    void step(float dt);
    // Takes the bodies and colliders of objects marked for destruction out of the world at
    // once (their components go at the end of the frame): queries and steps never see them.
    void dropDestroyed();

    // Called by the components.
    void add(RigidBody* body);
    void remove(RigidBody* body);
    void add(Collider* collider);
    void remove(Collider* collider);

private:
    void writeBack();
    void dispatch();
    void renewIfLeft();

    std::unique_ptr<PhysicsWorld> world_;
    bool left_ = false;  // every body and collider has gone since the world was made
    std::vector<RigidBody*> bodies_;      // in the order they came, for repeatable runs
    std::vector<Collider*> colliders_;
    std::vector<ContactEvent> events_;    // this step's, copied: callbacks may change the world
    std::uint64_t droppedAtMarks_ = ~std::uint64_t{0};  // SceneManager::DestroyMarks at the last drop
};

}  // namespace engine
