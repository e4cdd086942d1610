/*
 * Holds the registered component types in two maps: one from name to full description, one from
 * C++ type to name. A lookup by type goes through the name, so both kinds of lookup end at the
 * same TypeInfo.
 */
#include "platform/scene/TypeRegistry.h"
#include <map>

namespace engine {
namespace {
std::map<std::string, TypeInfo>& byName() {
    // Made on first use, so registering from another file's static initializer finds the map
    // ready.
    static std::map<std::string, TypeInfo> m;
    return m;
}
std::map<std::type_index, std::string>& byType() {
    static std::map<std::type_index, std::string> m;
    return m;
}
}  // namespace

const FieldInfo* TypeInfo::findField(const std::string& n) const {
    for (auto& f : fields) if (f.name == n) return &f;
    return nullptr;
}
const OperationInfo* TypeInfo::findOperation(const std::string& n) const {
    for (auto& o : operations) if (o.name == n) return &o;
    return nullptr;
}

void TypeRegistry::add(TypeInfo info) {
    byType()[info.type] = info.name;
    // Copied first, because info is moved from in the next statement. Registering a name again
    // replaces its description.
    std::string name = info.name;
    byName()[name] = std::move(info);
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = byName().find(name);
    return it == byName().end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto it = byType().find(type);
    return it == byType().end() ? nullptr : Find(it->second);
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    // The map keeps its keys sorted, so the names come out in alphabetical byte order.
    for (auto& [k, v] : byName()) out.push_back(k);
    return out;
}

}  // namespace engine
