#include "platform/scene/Behaviour.h"
#include "platform/base/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::StartSequence(Sequence seq) {
    if (!alive() || !object().activeInHierarchy()) return;  // as an inactive object cannot run one
    Scheduler::In(context()).start(this, std::move(seq));
}

void Behaviour::StopAllSequences() { Scheduler::In(context()).stopAll(this); }

void Behaviour::Invoke(const std::string& operation, float seconds) {
    const TypeInfo* info = TypeRegistry::Find(typeName());
    const OperationInfo* op = info ? info->findOperation(operation) : nullptr;
    if (!op) {
        Log::Error("Invoke: " + typeName() + " has no operation \"" + operation + "\"");
        return;
    }
    Ref<Component> self(this);
    Scheduler::In(context()).call(this, seconds, [self, op] {
        if (Component* c = self.get()) op->call(c, OperationArg{});
    });
}

}  // namespace engine
