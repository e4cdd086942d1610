#include "platform/app/EngineParts.h"

#include "platform/physics/PhysicsSystem.h"

namespace engine {

// Made with the engine, before any scene, so that every body and collider finds it.
struct PhysicsPart::State {
    PhysicsSystem system;
};

PhysicsPart::PhysicsPart(Engine& e) : engine(e), state(std::make_unique<State>()) { PhysicsSystem::SetCurrent(&state->system); }

PhysicsPart::~PhysicsPart() {
    if (PhysicsSystem::current() == &state->system) PhysicsSystem::SetCurrent(nullptr);
}

bool PhysicsPart::open() { return true; }
void PhysicsPart::close() {}
void PhysicsPart::step(float dt) { state->system.step(dt); }

}  // namespace engine
