#include "progress/NrbfReader.h"

#include <algorithm>
#include <vector>

#include "progress/NrbfFormatError.h"
#include "progress/NrbfStreamParser.h"

namespace {

[[noreturn]] void Fail(const std::string& message) { throw NrbfFormatError(message); }

// Finds a value by member name, so the order of members in the stream does not matter. The same
// index serves both vectors because the parser stores one value per layout member. The scan goes
// on after a match to catch a duplicate name.
const NrbfValue& Member(const NrbfObjectGraph& graph, const NrbfObject& object, const std::string& name) {
    const NrbfClassLayout& layout = graph.LayoutOf(object);
    const NrbfValue* found = nullptr;
    for (std::size_t i = 0; i < layout.members.size(); ++i) {
        if (layout.members[i].name != name) continue;
        if (found) Fail("class " + layout.className + " has two members named " + name);
        found = &object.memberValues[i];
    }
    if (!found) Fail("class " + layout.className + " has no member " + name);
    return *found;
}

// Follows a reference; path holds the ids from the root down, so a reference back up
// the chain is a cycle.
const NrbfObject& Follow(const NrbfObjectGraph& graph, const NrbfValue& value, const std::vector<std::int32_t>& path,
                         const std::string& what) {
    if (value.kind == NrbfValue::Kind::Null) Fail(what + " is null");
    if (value.kind != NrbfValue::Kind::Reference) Fail(what + " is a primitive value, not an object");
    std::int32_t id = value.referenceId;
    if (std::find(path.begin(), path.end(), id) != path.end()) {
        Fail("reference cycle: " + what + " refers back to object " + std::to_string(id));
    }
    const NrbfObject* object = graph.Find(id);
    if (!object) Fail(what + " refers to object " + std::to_string(id) + ", which the stream does not hold");
    return *object;
}

std::int64_t PrimitiveMember(const NrbfObjectGraph& graph, const NrbfObject& object, const std::string& name,
                             NrbfPrimitiveType type, const char* typeName) {
    const NrbfValue& value = Member(graph, object, name);
    // The type must match exactly: an Int64 is refused where an Int32 is asked for, even if its
    // value would fit. This also matters because the parser fills integer only for Boolean and
    // Int32.
    if (value.kind != NrbfValue::Kind::Primitive || value.primitiveType != type) Fail(name + " is not " + typeName);
    return value.integer;
}

std::vector<bool> ReadList(const NrbfObjectGraph& graph, const NrbfObject& root, std::vector<std::int32_t> path,
                           const std::string& memberName, bool normal) {
    const NrbfValue& listValue = Member(graph, root, memberName);
    const NrbfObject& list = Follow(graph, listValue, path, memberName);
    if (list.kind != NrbfObject::Kind::ClassInstance) Fail(memberName + " is not a list object");
    path.push_back(listValue.referenceId);

    const NrbfObject& items = Follow(graph, Member(graph, list, "_items"), path, memberName + "._items");
    if (items.kind != NrbfObject::Kind::PrimitiveArray || items.elementType != NrbfPrimitiveType::Boolean ||
        !items.simpleArray) {
        Fail(memberName + "._items is not a one-dimensional Boolean array");
    }
    std::int64_t size = PrimitiveMember(graph, list, "_size", NrbfPrimitiveType::Int32, "an Int32");
    if (size < 0 || size > items.length) {
        Fail(memberName + "._size " + std::to_string(size) + " does not fit its array of " +
             std::to_string(items.length));
    }
    // The game always writes 45; fewer means a damaged length, and reading it would drop the
    // flags past it at the next save. A longer list gives its first 45 entries.
    if (size < static_cast<std::int64_t>(SaveItemn_SC::kEntryCount)) {
        Fail(memberName + "._size " + std::to_string(size) + " is below the " +
             std::to_string(SaveItemn_SC::kEntryCount) + " levels");
    }
    return SaveItemn_SC::FirstEntries(std::vector<bool>(items.booleans.begin(), items.booleans.begin() + size), normal);
}

SaveItemn_SC RecordFrom(const NrbfObjectGraph& graph) {
    const NrbfObject* root = graph.Find(graph.rootId);
    if (!root) Fail("root object " + std::to_string(graph.rootId) + " is missing");
    if (root->kind != NrbfObject::Kind::ClassInstance) Fail("root object is not a class instance");
    const std::string& className = graph.LayoutOf(*root).className;
    if (className != "SaveItemn_SC") Fail("root object is of class '" + className + "', not SaveItemn_SC");

    const std::vector<std::int32_t> path{graph.rootId};
    SaveItemn_SC record;
    record.boolItemDifficultyNormalSave = ReadList(graph, *root, path, "boolItemDifficultyNormalSave", true);
    record.boolItemDifficultyHightSave = ReadList(graph, *root, path, "boolItemDifficultyHightSave", false);
    record.createdSaveSystem =
        PrimitiveMember(graph, *root, "createdSaveSystem", NrbfPrimitiveType::Boolean, "a Boolean") != 0;
    return record;
}

}  // namespace

std::optional<SaveItemn_SC> ReadSaveRecord(std::span<const std::uint8_t> bytes, std::string* error) {
    try {
        // The graph is a temporary that lives until RecordFrom returns, and the record keeps no
        // pointers into it.
        SaveItemn_SC record = RecordFrom(NrbfStreamParser::Parse(bytes));
        if (error) error->clear();
        return record;
    } catch (const NrbfFormatError& fault) {
        if (error) *error = fault.what();
        return std::nullopt;
    }
}
