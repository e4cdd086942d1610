/*
 * Reads a button's bound operation from scene data and later carries it out. Reading checks the
 * component type, operation and argument against the TypeRegistry at once, but leaves the check of
 * the target object to a deferred step. Invoke looks everything up again by name, so a target or
 * component that has since gone leads to a logged error and false instead of a call.
 */
#include "platform/ui/BoundOperation.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Compares the exact type name, so a base type's name does not match; of several equal components
// the first one wins.
Component* componentNamed(const Object& o, const std::string& type) {
    for (auto& c : o.components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

const char* kindName(OperationArg::Kind k) {
    switch (k) {
        case OperationArg::Kind::None: return "no argument";
        case OperationArg::Kind::Bool: return "true or false";
        case OperationArg::Kind::Int: return "a whole number";
        case OperationArg::Kind::Float: return "a number";
        case OperationArg::Kind::String: return "a text";
    }
    return "";
}

// The argument as the operation takes it; absent means false, 0 or "".
bool readArg(const nlohmann::json* v, OperationArg::Kind kind, OperationArg& out) {
    out = OperationArg{};
    out.kind = kind;
    // A missing or null argument is accepted for every kind and leaves the default set above.
    if (!v || v->is_null()) return true;
    switch (kind) {
        // An operation without an argument refuses any value that is actually given.
        case OperationArg::Kind::None: return false;
        case OperationArg::Kind::Bool:
            if (!v->is_boolean()) return false;
            out.b = v->get<bool>();
            return true;
        case OperationArg::Kind::Int:
            if (v->is_number_integer()) out.i = v->get<int>();
            else if (v->is_number_float() && v->get<double>() == static_cast<int>(v->get<double>())) out.i = static_cast<int>(v->get<double>());
            else return false;
            return true;
        case OperationArg::Kind::Float:
            // Whole numbers pass too, so 2 is read as 2.0.
            if (!v->is_number()) return false;
            out.f = v->get<float>();
            return true;
        case OperationArg::Kind::String:
            if (!v->is_string()) return false;
            out.s = v->get<std::string>();
            return true;
    }
    return false;
}

}  // namespace

void FieldReader<BoundOperation>::read(const nlohmann::json& v, BoundOperation& out, LoadContext& ctx) {
    if (!v.is_object()) {
        ctx.error("expected { \"target\": ..., \"component\": ..., \"operation\": ..., \"arg\": ... }, got " + JsonKind(v));
        return;
    }
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "operation" && it.key() != "arg")
            ctx.error("unknown key \"" + it.key() + "\" in a bound operation");
    if (!v.contains("target") || !v.contains("component") || !v.contains("operation")) {
        ctx.error("a bound operation needs \"target\", \"component\" and \"operation\"");
        return;
    }
    ReadField(v["component"], out.component, ctx);
    ReadField(v["operation"], out.operation, ctx);
    // The type must be known first, because it decides which operations exist, and the operation
    // in turn decides how the argument is read.
    const TypeInfo* type = TypeRegistry::Find(out.component);
    if (!type) {
        ctx.error("unknown component type \"" + out.component + "\" in a bound operation");
        return;
    }
    const OperationInfo* op = type->findOperation(out.operation);
    if (!op) {
        ctx.error(out.component + " has no operation \"" + out.operation + "\"");
        return;
    }
    const nlohmann::json* arg = v.contains("arg") ? &v["arg"] : nullptr;
    if (!readArg(arg, op->arg, out.arg)) {
        // arg cannot be null here, since readArg accepts an absent argument.
        ctx.error(out.component + "." + out.operation + " takes " + kindName(op->arg) + ", got " + JsonKind(*arg));
        return;
    }
    ReadField(v["target"], out.target, ctx);
    // After the reference above is resolved: the target must carry the component.
    std::string component = out.component;
    // out is captured by reference, so the BoundOperation must stay at the same address until the
    // deferred steps have run; the component name is a copy of its own.
    ctx.defer([&out, component](LoadContext& c) {
        // A target that resolved to nothing is passed over here; only an object lacking the
        // component is reported.
        if (Object* o = out.target.get(); o && !componentNamed(*o, component))
            c.error("the object \"" + o->path() + "\" has no " + component + " for the bound operation");
    });
}

bool BoundOperation::Invoke(const std::string& caller) const {
    Object* o = target.get();
    // Searched on every call rather than kept, so no component pointer can outlive its component
    // between presses.
    Component* c = o ? componentNamed(*o, component) : nullptr;
    const TypeInfo* type = TypeRegistry::Find(component);
    const OperationInfo* op = type ? type->findOperation(operation) : nullptr;
    if (!c || !op) {
        Log::Error(caller + ": the target of " + component + "." + operation + " is gone");
        return false;
    }
    // The argument was converted to the operation's kind during reading and is passed on as
    // stored.
    op->call(c, arg);
    return true;
}

}  // namespace engine
