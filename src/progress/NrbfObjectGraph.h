#pragma once
// The objects of one binary object stream, by object id, with references left
// unresolved: a value refers to another object only by its id.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "progress/NrbfTypes.h"

struct NrbfValue {
    enum class Kind { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;
    // Integers and Booleans (0 or 1); other primitive kinds are checked and skipped.
    std::int64_t integer = 0;
    std::int32_t referenceId = 0;

    static NrbfValue Reference(std::int32_t id) { return {Kind::Reference, NrbfPrimitiveType::Null, 0, id}; }
};

// What a class record describes: shared by later ClassWithId records.
struct NrbfClassLayout {
    struct Member {
        std::string name;
        NrbfBinaryType type = NrbfBinaryType::Object;
        NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;
    };
    std::string className;
    std::vector<Member> members;
    // Without type information every member value is a record of its own.
    bool hasTypes = false;
};

struct NrbfObject {
    enum class Kind { ClassInstance, PrimitiveArray, ObjectArray, String };
    Kind kind = Kind::ClassInstance;

    // ClassInstance: the layout (index into NrbfObjectGraph::layouts) and one value per member.
    std::size_t layout = 0;
    std::vector<NrbfValue> memberValues;

    // Arrays: rank 1 arrays of lower bound 0 are "simple"; only they can hold list items.
    bool simpleArray = false;
    std::int64_t length = 0;
    NrbfPrimitiveType elementType = NrbfPrimitiveType::Null;
    std::vector<bool> booleans;  // the elements of a Boolean primitive array
    // ObjectArray: only the non-null elements, with their index (nulls cost nothing).
    std::vector<std::pair<std::int64_t, NrbfValue>> elements;

    std::string text;  // String
};

struct NrbfObjectGraph {
    std::int32_t rootId = 0;
    std::vector<NrbfClassLayout> layouts;
    std::map<std::int32_t, NrbfObject> objects;

    const NrbfObject* Find(std::int32_t id) const {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
    const NrbfClassLayout& LayoutOf(const NrbfObject& object) const { return layouts[object.layout]; }
};
