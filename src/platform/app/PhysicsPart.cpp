#include "platform/app/EngineParts.h"

namespace engine {

struct PhysicsPart::State {};
PhysicsPart::PhysicsPart(Engine& e) : engine(e) {}
PhysicsPart::~PhysicsPart() = default;
bool PhysicsPart::open() { return true; }
void PhysicsPart::close() {}
void PhysicsPart::step(float) {}

}  // namespace engine
