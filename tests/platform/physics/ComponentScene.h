#pragma once
// Scene objects with physics components in a physics system, without the rest of the
// engine: a scene manager, a scheduler and the engine's frame steps with physics as their
// only part, one physics step a frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/base/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameSteps.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "support/TestContext.h"

namespace engine::test {

// Notes every contact and trigger callback as "<self> <kind> <other>".
class ContactLog : public Behaviour {
public:
    // The lines of the bound context (the test's own).
    struct Heard {
        std::vector<std::string> lines;
    };
    static std::vector<std::string>& Lines() { return Context::current().slot<Heard>().lines; }
    // When set, a contact makes this object destroy the other one.
    bool destroyOther = false;
    void OnCollisionEnter(const Collision& c) override {
        Lines().push_back(object().name() + " enter " + (c.object ? c.object->name() : "?"));
        if (destroyOther && c.object) Destroy(c.object.get());
    }
    void OnTriggerStay(Collider& other) override { Lines().push_back(object().name() + " stay " + other.object().name()); }
    void OnTriggerExit(Collider& other) override { Lines().push_back(object().name() + " exit " + other.object().name()); }
};

struct ComponentScene : TestContext, Stepping<ComponentScene> {
    static constexpr float kStep = 0.02f;
    SceneManager scenes;
    Scheduler scheduler;
    std::unique_ptr<PhysicsSystem> physics = std::make_unique<PhysicsSystem>();

    ComponentScene() : TestContext("component-scene") {
        parts.physicsStep = [this](float step) { physics->step(step); };
        SceneManager::SetCurrent(&scenes);
        Scheduler::SetCurrent(&scheduler);
        PhysicsSystem::SetCurrent(physics.get());
    }
    ~ComponentScene() {
        scenes.DestroyAll();
        physics.reset();
    }

    // An object at a place, on a layer; components are added by the caller.
    Object* object(const std::string& name, Vec3 position, int layer = 0) {
        Object* o = scenes.CreateObject(name);
        o->setLayer(layer);
        o->transform().setPosition(position);
        return o;
    }
    Object* box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}, bool body = false, int layer = 0) {
        Object* o = object(name, position, layer);
        if (body) o->AddComponent<RigidBody>();
        o->AddComponent<BoxCollider>()->setSize(size);
        return o;
    }
    // Stepping: frames of one physics step each.
    void frame() { frameSteps.run(kStep, parts); }
    static bool running() { return true; }
    static double frameSeconds() { return kStep; }
    FrameSteps frameSteps{scenes, scheduler};
    FrameParts parts;
};

}  // namespace engine::test
