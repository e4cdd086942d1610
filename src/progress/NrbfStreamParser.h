#pragma once
// Reads a whole binary object stream into an object graph: header, libraries, class
// and array records in any order the format allows, up to MessageEnd (bytes after it
// are ignored). Throws NrbfFormatError on anything malformed; allocates no more than
// the input's size can justify and bounds the nesting of inline records.
#include <cstdint>
#include <map>
#include <set>
#include <span>

#include "progress/NrbfByteCursor.h"
#include "progress/NrbfObjectGraph.h"

class NrbfStreamParser {
public:
    static NrbfObjectGraph Parse(std::span<const std::uint8_t> bytes);

private:
    explicit NrbfStreamParser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    void ParseHeader();
    void ParseLibrary();
    // Reads the object record whose type byte has just been read; returns its id.
    std::int32_t ParseObject(NrbfRecordType type, std::size_t recordOffset, int depth);
    std::int32_t ParseClass(NrbfRecordType type, int depth);
    std::int32_t ParseString();
    std::int32_t ParseBinaryArray(int depth);
    std::int32_t ParseArraySinglePrimitive();
    std::int32_t ParseArraySingleObject(int depth);

    NrbfClassLayout ParseClassInfo(std::int32_t& objectId);
    void ParseMemberTypeInfo(NrbfClassLayout& layout);
    void ParseBinaryTypeInfo(NrbfBinaryType type, NrbfPrimitiveType& primitiveType);
    void RequireLibrary(std::int32_t libraryId);
    NrbfObject& Register(std::int32_t id, NrbfObject::Kind kind);

    struct ValueRecord {
        NrbfValue value;
        std::int64_t nullCount = 0;  // how many array slots the record fills
    };
    // A member or array element written as a record of its own.
    ValueRecord ParseValueRecord(int depth, bool inArray);
    NrbfValue ParsePrimitive(NrbfPrimitiveType type);
    NrbfPrimitiveType ParsePrimitiveType();
    void ParsePrimitiveElements(NrbfObject& array, NrbfPrimitiveType type);
    void ParseObjectElements(NrbfObject& array, int depth);

    NrbfByteCursor in_;
    NrbfObjectGraph graph_;
    std::set<std::int32_t> libraries_;
    std::map<std::int32_t, std::size_t> layoutById_;
};
