#pragma once
// Declaring a type's scene-settable fields and bound operations in one place:
//
//   void GridBuilder::Describe(Fields<GridBuilder>& f) {
//       f.field("rows", &GridBuilder::rows)
//        .operation("Reset", &GridBuilder::Reset);
//   }
//
// The same form describes plain records held in arrays (a struct with a static Describe).
#include "platform/scene/FieldReaders.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {

template <class T>
class Fields {
public:
    template <class U, class B>
    Fields& field(const std::string& name, U B::*member) {
        fields.push_back(FieldInfo{name, [member](void* self, const nlohmann::json& v, LoadContext& ctx) {
            ReadField(v, static_cast<T*>(self)->*member, ctx);
        }});
        return *this;
    }
    template <class B> Fields& operation(const std::string& name, void (B::*fn)()) {
        operations.push_back(OperationInfo{name, OperationArg::Kind::None,
            [fn](void* self, const OperationArg&) { (static_cast<T*>(self)->*fn)(); }});
        return *this;
    }
    template <class B> Fields& operation(const std::string& name, void (B::*fn)(bool)) {
        operations.push_back(OperationInfo{name, OperationArg::Kind::Bool,
            [fn](void* self, const OperationArg& a) { (static_cast<T*>(self)->*fn)(a.b); }});
        return *this;
    }
    template <class B> Fields& operation(const std::string& name, void (B::*fn)(int)) {
        operations.push_back(OperationInfo{name, OperationArg::Kind::Int,
            [fn](void* self, const OperationArg& a) { (static_cast<T*>(self)->*fn)(a.i); }});
        return *this;
    }
    template <class B> Fields& operation(const std::string& name, void (B::*fn)(float)) {
        operations.push_back(OperationInfo{name, OperationArg::Kind::Float,
            [fn](void* self, const OperationArg& a) { (static_cast<T*>(self)->*fn)(a.f); }});
        return *this;
    }
    template <class B> Fields& operation(const std::string& name, void (B::*fn)(std::string)) {
        operations.push_back(OperationInfo{name, OperationArg::Kind::String,
            [fn](void* self, const OperationArg& a) { (static_cast<T*>(self)->*fn)(a.s); }});
        return *this;
    }

    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
};

// Sets the described fields of a record from a JSON object; unknown keys are errors.
template <class T>
void ReadDescribed(const nlohmann::json& v, T& out, LoadContext& ctx, const std::string& typeName) {
    static const std::vector<FieldInfo> fields = [] { Fields<T> f; T::Describe(f); return f.fields; }();
    bool isObject = ForEachJsonMember(v, [&](const std::string& key, const nlohmann::json& value) {
        const FieldInfo* fi = nullptr;
        for (auto& f : fields) if (f.name == key) fi = &f;
        if (!fi) { ctx.error("unknown field \"" + key + "\" of " + typeName); return; }
        fi->read(&out, value, ctx);
    });
    if (!isObject) ctx.error("expected an object for " + typeName);
}

// Records: plain structs with a static Describe, such as the entries of a sound list.
template <class T>
    requires(requires(Fields<T>& f) { T::Describe(f); } && !std::is_base_of_v<Component, T>)
struct FieldReader<T> {
    static void read(const nlohmann::json& v, T& out, LoadContext& ctx) { ReadDescribed(v, out, ctx, "record"); }
};

}  // namespace engine
