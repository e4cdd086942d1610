/*
 * Describes component types so that data can create them, fill their fields and call their
 * operations without knowing the C++ class. Register gathers a type's description through its
 * Describe function and stores it; the rest of the program works from the resulting TypeInfo.
 */
#pragma once
// Component types by name: how to make one, which fields the scene data may set and
// which operations interface buttons and delayed calls may invoke.
#include "platform/scene/Component.h"
#include "platform/scene/LoadContext.h"
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// Declared ahead because Fields.h is included only further down, after the structs and the
// registry.
template <class T> class Fields;

// The argument a button passes to a bound operation.
struct OperationArg {
    enum class Kind { None, Bool, Int, Float, String } kind = Kind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
};

struct FieldInfo {
    std::string name;
    // self carries no type information: it must point to an object of the type this field was
    // registered for.
    std::function<void(void* self, const nlohmann::json& value, LoadContext& ctx)> read;
};

struct OperationInfo {
    std::string name;
    OperationArg::Kind arg = OperationArg::Kind::None;
    std::function<void(void* self, const OperationArg& arg)> call;
};

struct TypeInfo {
    std::string name;
    // A type_index has no empty state, so void fills the place until Register sets the real type.
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const FieldInfo* findField(const std::string& n) const;
    const OperationInfo* findOperation(const std::string& n) const;
};

class TypeRegistry {
public:
    template <class T> static void Register(const std::string& name);
    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<std::string> Names();
private:
    static void add(TypeInfo info);
};

}  // namespace engine

#include "platform/scene/Fields.h"

namespace engine {

template <class T> void TypeRegistry::Register(const std::string& name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.create = [] {
        std::unique_ptr<Component> c(new T());
        // Worked out here, where T is still known; callers of create see only a Component.
        c->frameCallbacks_ = Component::FrameCallbacksOf<T>();
        return c;
    };
    Fields<T> f;
    // T must offer a Describe that can be called without an object; it fills f, whose lists are
    // then moved out.
    T::Describe(f);
    info.fields = std::move(f.fields);
    info.operations = std::move(f.operations);
    add(std::move(info));
}

}  // namespace engine
