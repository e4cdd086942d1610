#pragma once
// A call that scene data binds to a button: an operation of a component on an object,
// with an optional argument, written as
//   { "target": "Canvas/Menu", "component": "Menu", "operation": "Open", "arg": false }
// The component type, the operation and the argument's kind are checked when the scene
// is read; a fault is an error line naming the file, the object and the field.
#include "platform/scene/FieldReaders.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include <string>

namespace engine {

struct BoundOperation {
    Ref<Object> target;
    std::string component;
    std::string operation;
    OperationArg arg;

    // Calls it on the first component of that type on the target; false, with an error
    // line naming `caller`, when the target or its component is gone.
    bool Invoke(const std::string& caller) const;
};

template <> struct FieldReader<BoundOperation> {
    static void read(const nlohmann::json& v, BoundOperation& out, LoadContext& ctx);
};

}  // namespace engine
