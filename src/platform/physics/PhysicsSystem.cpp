#include "platform/physics/PhysicsSystem.h"
#include "platform/base/Context.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"

namespace engine {
namespace {
// The bound context's physics system.
struct CurrentPhysics {
    PhysicsSystem* current = nullptr;
};
CurrentPhysics& bound(Context& c = Context::current()) { return c.slot<CurrentPhysics>(); }

Collider* ColliderOf(const ColliderRef& side) { return static_cast<Collider*>(side.colliderUser); }
}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

// The components outlive no world: they forget it, and their records go with it.
PhysicsSystem::~PhysicsSystem() {
    for (Collider* c : colliders_) c->system_ = nullptr, c->handle_ = {}, c->body_ = nullptr;
    for (RigidBody* b : bodies_) b->system_ = nullptr, b->body_ = {};
    if (bound().current == this) bound().current = nullptr;
}

PhysicsSystem* PhysicsSystem::current() { return bound().current; }
PhysicsSystem* PhysicsSystem::In(Context& context) { return bound(context).current; }
void PhysicsSystem::SetCurrent(PhysicsSystem* system) { bound().current = system; }

void PhysicsSystem::add(RigidBody* body) {
    renewIfLeft();
    bodies_.push_back(body);
}
void PhysicsSystem::remove(RigidBody* body) {
    std::erase(bodies_, body);
    left_ = bodies_.empty() && colliders_.empty();
}
void PhysicsSystem::add(Collider* collider) {
    renewIfLeft();
    colliders_.push_back(collider);
}
void PhysicsSystem::remove(Collider* collider) {
    std::erase(colliders_, collider);
    left_ = bodies_.empty() && colliders_.empty();
}

// Only when the first newcomer arrives, never inside a component's destruction.
void PhysicsSystem::renewIfLeft() {
    if (!left_) return;
    left_ = false;
    world_ = world_->emptyLike();
}

void PhysicsSystem::dropDestroyed() {
    // Bodies and colliders enter the world only for live objects: with no object marked
    // since the last look, none of them has died.
    if (droppedAtMarks_ == SceneManager::DestroyMarks()) return;
    droppedAtMarks_ = SceneManager::DestroyMarks();
    for (Collider* c : colliders_)
        if (c->handle_ && !c->object().alive()) c->destroyInWorld();
    for (RigidBody* b : bodies_)
        if (b->body_ && !b->object().alive()) b->destroyBody();
}

void PhysicsSystem::step(float dt) {
    dropDestroyed();
    // Objects may change layer at any time; the world learns it before it pairs anything.
    for (Collider* c : colliders_)
        if (c->handle_ && c->object().layer() != c->layer_) {
            c->layer_ = c->object().layer();
            world_->setLayer(c->handle_, c->layer_);
        }
    world_->step(dt);
    writeBack();
    dispatch();
}

void PhysicsSystem::writeBack() {
    // Index by index: writing a Transform back may not add or remove bodies, but be safe.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->body_) bodies_[i]->writeBack();
}

// Both sides of each pair hear of it, each with the other side; a side destroyed by an
// earlier callback hears nothing more, and an exit whose other side is gone is dropped.
void PhysicsSystem::dispatch() {
    events_ = world_->events();
    // Taken before any callback runs, while every user pointer is still good.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> pairs;
    pairs.reserve(events_.size());
    for (const ContactEvent& e : events_) pairs.emplace_back(ColliderOf(e.a), ColliderOf(e.b));

    auto collisionWith = [](Collider* other, Vec3 point, Vec3 normal) {
        Collision c;
        c.collider = other;
        c.rigidbody = other->attachedRigidbody();
        c.object = &other->object();
        c.point = point;
        c.normal = normal;
        return c;
    };
    auto each = [](Collider* self, auto&& call) {
        Object& o = self->object();
        const auto& comps = o.components();
        for (size_t i = 0; i < comps.size() && o.alive() && o.activeInHierarchy(); ++i) call(*comps[i]);
    };

    for (size_t i = 0; i < events_.size(); ++i) {
        const ContactEvent& e = events_[i];
        const Ref<Collider>& a = pairs[i].first;
        const Ref<Collider>& b = pairs[i].second;
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? a.get() : b.get();
            Collider* other = side == 0 ? b.get() : a.get();
            if (!self || !other) continue;
            switch (e.kind) {
            case ContactKind::ContactBegin: {
                Collision c = collisionWith(other, e.point, side == 0 ? e.normal : -e.normal);
                each(self, [&](Component& comp) { comp.OnCollisionEnter(c); });
                break;
            }
            case ContactKind::TriggerStay:
                each(self, [&](Component& comp) { comp.OnTriggerStay(*other); });
                break;
            case ContactKind::TriggerExit:
                each(self, [&](Component& comp) { comp.OnTriggerExit(*other); });
                break;
            }
        }
    }
}

}  // namespace engine
