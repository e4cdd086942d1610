/*
 * Walks the stream record by record and fills graph_, choosing each step from a type byte. Parse
 * reads the header and loops over top-level records; ParseObject dispatches object records, and
 * classes and object arrays get their contents through ParseValueRecord, which calls ParseObject
 * again for an object written inline. Objects are stored in the graph under their ids while their
 * holders keep just a reference, so inline and separate objects look alike afterwards. Fields
 * carry no markers of their own, so each method must consume exactly the bytes of its record, even
 * those it discards.
 */
#include "progress/NrbfStreamParser.h"

#include <limits>
#include <string>

#include "progress/NrbfFormatError.h"

namespace {

// Inline records nest through recursion; a hostile stream must not exhaust the stack.
constexpr int kMaxNesting = 64;

std::string TypeText(std::uint8_t type) { return std::to_string(static_cast<int>(type)); }

// Returns true and the encoded size for types of constant size. For the others it returns false
// with width 1, a lower bound that lets ParsePrimitiveElements check an array's length before
// reading it.
bool IsFixedWidth(NrbfPrimitiveType type, std::size_t& width) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte: width = 1; return true;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: width = 2; return true;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: width = 4; return true;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: width = 8; return true;
        default: width = 1; return false;  // Char and Decimal: one byte at least
    }
}

}  // namespace

NrbfObjectGraph NrbfStreamParser::Parse(std::span<const std::uint8_t> bytes) {
    NrbfStreamParser parser(bytes);
    parser.ParseHeader();
    for (;;) {
        std::size_t recordOffset = parser.in_.Offset();
        std::uint8_t type = parser.in_.Byte();
        switch (static_cast<NrbfRecordType>(type)) {
            // graph_ is a member rather than a local variable, so without the explicit move the
            // whole graph would be copied.
            case NrbfRecordType::MessageEnd: return std::move(parser.graph_);
            case NrbfRecordType::BinaryLibrary: parser.ParseLibrary(); break;
            case NrbfRecordType::SerializedStreamHeader:
                // FailAt does not return, so control cannot fall into the next case.
                parser.in_.FailAt(recordOffset, "second stream header");
            case NrbfRecordType::MemberPrimitiveTyped:
            case NrbfRecordType::MemberReference:
            case NrbfRecordType::ObjectNull:
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple:
                parser.in_.FailAt(recordOffset, "record type " + TypeText(type) + " outside an object");
            // Unknown type codes arrive here too; the default case of ParseObject rejects them.
            default: parser.ParseObject(static_cast<NrbfRecordType>(type), recordOffset, 0); break;
        }
    }
}

void NrbfStreamParser::ParseHeader() {
    if (in_.Byte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        in_.FailAt(0, "stream does not start with a header record");
    }
    // Stored without a lookup, as no object has been read yet. RecordFrom checks it once the graph
    // is complete.
    graph_.rootId = in_.Int32();
    in_.Int32();  // header id: unused without method calls
    std::int32_t major = in_.Int32();
    std::int32_t minor = in_.Int32();
    if (major != 1 || minor != 0) {
        in_.Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
    }
}

void NrbfStreamParser::ParseLibrary() {
    std::int32_t id = in_.Int32();
    in_.String();  // the name does not matter to this reader
    // Library ids are kept apart from object ids, so a library and an object may carry the same
    // number.
    if (!libraries_.insert(id).second) in_.Fail("library id " + std::to_string(id) + " defined twice");
}

void NrbfStreamParser::RequireLibrary(std::int32_t libraryId) {
    if (!libraries_.count(libraryId)) in_.Fail("class uses library " + std::to_string(libraryId) + " before it is defined");
}

// Claims an id and returns its empty entry for the caller to fill. The reference stays valid while
// nested records add further objects, because std::map does not move its elements on insertion;
// ParseClass and ParseObjectElements depend on that.
NrbfObject& NrbfStreamParser::Register(std::int32_t id, NrbfObject::Kind kind) {
    auto [it, inserted] = graph_.objects.try_emplace(id);
    if (!inserted) in_.Fail("object id " + std::to_string(id) + " used twice");
    it->second.kind = kind;
    return it->second;
}

std::int32_t NrbfStreamParser::ParseObject(NrbfRecordType type, std::size_t recordOffset, int depth) {
    // Top-level objects have depth 0 and each inline level adds one, so depth 64 still passes and
    // 65 fails.
    if (depth > kMaxNesting) in_.FailAt(recordOffset, "records nested deeper than " + std::to_string(kMaxNesting));
    switch (type) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes: return ParseClass(type, depth);
        case NrbfRecordType::BinaryObjectString: return ParseString();
        case NrbfRecordType::BinaryArray: return ParseBinaryArray(depth);
        case NrbfRecordType::ArraySinglePrimitive: return ParseArraySinglePrimitive();
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString: return ParseArraySingleObject(depth);
        case NrbfRecordType::MethodCall:
        case NrbfRecordType::MethodReturn:
            in_.FailAt(recordOffset, "method call records are not supported in a progress file");
        default:
            in_.FailAt(recordOffset, "unknown record type " + TypeText(static_cast<std::uint8_t>(type)));
    }
}

NrbfClassLayout NrbfStreamParser::ParseClassInfo(std::int32_t& objectId) {
    NrbfClassLayout layout;
    objectId = in_.Int32();
    layout.className = in_.String();
    // Each name takes at least its one-byte length prefix, so a count larger than the bytes left
    // is refused before resize allocates anything.
    std::int32_t count = in_.Count("member count", 1);
    layout.members.resize(static_cast<std::size_t>(count));
    for (auto& member : layout.members) member.name = in_.String();
    return layout;
}

// Reads the extra data that some type bytes bring with them. primitiveType is set only for
// Primitive and PrimitiveArray and otherwise keeps the caller's value. The discarded names and ids
// must still be read, or the next field would start at the wrong byte.
void NrbfStreamParser::ParseBinaryTypeInfo(NrbfBinaryType type, NrbfPrimitiveType& primitiveType) {
    switch (type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: primitiveType = ParsePrimitiveType(); break;
        case NrbfBinaryType::SystemClass: in_.String(); break;
        case NrbfBinaryType::Class:
            in_.String();
            in_.Int32();  // the member type's library: not needed to read the value
            break;
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray: break;
        default: in_.Fail("unknown binary type " + TypeText(static_cast<std::uint8_t>(type)));
    }
}

void NrbfStreamParser::ParseMemberTypeInfo(NrbfClassLayout& layout) {
    layout.hasTypes = true;
    // All type bytes come first and the extra data follows in the same member order, hence two
    // passes. For the root class that WriteSaveRecord emits, the first pass takes three bytes and
    // the second takes two class names and one primitive type code.
    for (auto& member : layout.members) member.type = static_cast<NrbfBinaryType>(in_.Byte());
    for (auto& member : layout.members) ParseBinaryTypeInfo(member.type, member.primitiveType);
}

// Reads a class instance in either form: with its own description, which becomes a new layout, or
// as a ClassWithId that reuses the layout of an earlier object. From Register onwards both forms
// take the same path.
std::int32_t NrbfStreamParser::ParseClass(NrbfRecordType type, int depth) {
    std::int32_t id = 0;
    std::size_t layoutIndex = 0;
    if (type == NrbfRecordType::ClassWithId) {
        id = in_.Int32();
        std::int32_t metadataId = in_.Int32();
        auto it = layoutById_.find(metadataId);
        if (it == layoutById_.end()) in_.Fail("ClassWithId names unknown class metadata " + std::to_string(metadataId));
        layoutIndex = it->second;
    } else {
        NrbfClassLayout layout = ParseClassInfo(id);
        if (type == NrbfRecordType::SystemClassWithMembersAndTypes || type == NrbfRecordType::ClassWithMembersAndTypes) {
            ParseMemberTypeInfo(layout);
        }
        // The library id comes after the type information, and the two system class forms have
        // none, so this read must stay conditional and in this place.
        if (type == NrbfRecordType::ClassWithMembers || type == NrbfRecordType::ClassWithMembersAndTypes) {
            RequireLibrary(in_.Int32());
        }
        layoutIndex = graph_.layouts.size();
        graph_.layouts.push_back(std::move(layout));
    }
    // The id is claimed before the values are read, so a nested record cannot take it as well.
    NrbfObject& object = Register(id, NrbfObject::Kind::ClassInstance);
    // Also done for a ClassWithId, so later records may name any earlier instance as their
    // metadata. Since it precedes the values, an object nested in this one can reuse the layout
    // too.
    layoutById_.emplace(id, layoutIndex);
    object.layout = layoutIndex;

    const std::size_t memberCount = graph_.layouts[layoutIndex].members.size();
    // A ClassWithId of many members can be a few bytes long; each value takes one at least.
    if (memberCount > in_.Remaining()) in_.Fail("class values exceed the bytes left");
    std::vector<NrbfValue> values;
    values.reserve(memberCount);
    for (std::size_t i = 0; i < memberCount; ++i) {
        // Copied out: a nested class record grows the layout table.
        const NrbfClassLayout& layout = graph_.layouts[layoutIndex];
        // Only a Primitive member with type information is written as a bare value. A string, list
        // or untyped member starts with a record type byte and goes through ParseValueRecord.
        bool raw = layout.hasTypes && layout.members[i].type == NrbfBinaryType::Primitive;
        NrbfPrimitiveType primitiveType = layout.members[i].primitiveType;
        values.push_back(raw ? ParsePrimitive(primitiveType) : ParseValueRecord(depth, false).value);
    }
    // Values stay parallel to the layout's members, index for index; the reader's Member relies on
    // this.
    object.memberValues = std::move(values);
    return id;
}

std::int32_t NrbfStreamParser::ParseString() {
    std::int32_t id = in_.Int32();
    std::string text = in_.String();
    Register(id, NrbfObject::Kind::String).text = std::move(text);
    return id;
}

std::int32_t NrbfStreamParser::ParseBinaryArray(int depth) {
    std::int32_t id = in_.Int32();
    std::uint8_t arrayType = in_.Byte();
    if (arrayType > static_cast<std::uint8_t>(NrbfBinaryArrayType::RectangularOffset)) {
        in_.Fail("unknown array kind " + TypeText(arrayType));
    }
    // Each dimension has a length of 4 bytes, so rank 3 needs at least 12 bytes left.
    std::int32_t rank = in_.Count("array rank", 4);
    if (rank == 0) in_.Fail("array of rank 0");
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        std::int32_t length = in_.Int32();
        if (length < 0) in_.Fail("negative array length " + std::to_string(length));
        // Both factors are at most 2^31-1, so the product stays below 2^62 and fits before the
        // limit is tested. Lengths 3 and 4 give 12. A length of 0 makes the total 0, but the
        // remaining lengths are still read.
        total *= length;
        if (total > std::numeric_limits<std::int32_t>::max()) in_.Fail("array has more than 2^31-1 elements");
    }
    bool zeroBased = true;
    auto kind = static_cast<NrbfBinaryArrayType>(arrayType);
    if (kind == NrbfBinaryArrayType::SingleOffset || kind == NrbfBinaryArrayType::JaggedOffset ||
        kind == NrbfBinaryArrayType::RectangularOffset) {
        if (static_cast<std::uint64_t>(rank) * 4 > in_.Remaining()) in_.Fail("array lower bounds exceed the bytes left");
        // The read stands left of && so that it happens even when zeroBased is already false;
        // otherwise the remaining bounds would be taken for the element type.
        for (std::int32_t i = 0; i < rank; ++i) zeroBased = in_.Int32() == 0 && zeroBased;
    }
    auto elementType = static_cast<NrbfBinaryType>(in_.Byte());
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;
    ParseBinaryTypeInfo(elementType, primitiveType);

    // An array whose elements are themselves primitive arrays is not primitive here: its elements
    // are records, so it is kept as an ObjectArray.
    bool primitive = elementType == NrbfBinaryType::Primitive;
    NrbfObject& array = Register(id, primitive ? NrbfObject::Kind::PrimitiveArray : NrbfObject::Kind::ObjectArray);
    array.simpleArray = rank == 1 && zeroBased;
    array.length = total;
    if (primitive) {
        ParsePrimitiveElements(array, primitiveType);
    } else {
        ParseObjectElements(array, depth);
    }
    return id;
}

std::int32_t NrbfStreamParser::ParseArraySinglePrimitive() {
    std::int32_t id = in_.Int32();
    // One byte is the least an element can take. ParsePrimitiveElements checks again with the real
    // width once the type is known.
    std::int32_t length = in_.Count("array length", 1);
    NrbfPrimitiveType type = ParsePrimitiveType();
    NrbfObject& array = Register(id, NrbfObject::Kind::PrimitiveArray);
    array.simpleArray = true;
    array.length = length;
    ParsePrimitiveElements(array, type);
    return id;
}

std::int32_t NrbfStreamParser::ParseArraySingleObject(int depth) {
    std::int32_t id = in_.Int32();
    // Runs of nulls take a few bytes for any count, so the length is not bounded by the
    // input; only non-null elements are stored.
    std::int32_t length = in_.Count("array length", 0);
    NrbfObject& array = Register(id, NrbfObject::Kind::ObjectArray);
    array.simpleArray = true;
    array.length = length;
    ParseObjectElements(array, depth);
    return id;
}

void NrbfStreamParser::ParsePrimitiveElements(NrbfObject& array, NrbfPrimitiveType type) {
    array.elementType = type;
    std::size_t width = 1;
    bool fixed = IsFixedWidth(type, width);
    // This must precede the resize and skip below, which trust the length. Ten Int32 elements need
    // 40 bytes; the largest product, 2^31-1 times 8, fits easily in 64 bits.
    if (static_cast<std::uint64_t>(array.length) * width > in_.Remaining()) {
        in_.Fail("array of " + std::to_string(array.length) + " elements exceeds the " +
                 std::to_string(in_.Remaining()) + " bytes left");
    }
    if (type == NrbfPrimitiveType::Boolean) {
        auto bytes = in_.Bytes(static_cast<std::size_t>(array.length));
        array.booleans.resize(bytes.size());
        // Any byte but 0 reads as true, as the stream's own readers take it.
        for (std::size_t i = 0; i < bytes.size(); ++i) array.booleans[i] = bytes[i] != 0;
    } else if (fixed) {
        in_.Skip(static_cast<std::size_t>(array.length) * width);
    } else {
        // Char and Decimal vary in size, so each element has to be parsed to find where the next
        // one starts. The values are dropped.
        for (std::int64_t i = 0; i < array.length; ++i) ParsePrimitive(type);
    }
}

// Fills slots from 0 until index reaches length; a length of 0 reads no records. With length 10, a
// reference, a run of 8 nulls and another reference store elements 0 and 9, and index goes 1, 9,
// 10.
void NrbfStreamParser::ParseObjectElements(NrbfObject& array, int depth) {
    std::int64_t index = 0;
    const std::int64_t length = array.length;
    std::vector<std::pair<std::int64_t, NrbfValue>> elements;
    while (index < length) {
        ValueRecord record = ParseValueRecord(depth, true);
        // Testing against the slots left, before index moves, keeps a run from covering more than
        // the array holds.
        if (record.nullCount > length - index) in_.Fail("null run passes the end of its array");
        if (record.nullCount > 0) {
            index += record.nullCount;
            continue;
        }
        elements.emplace_back(index, record.value);
        ++index;
    }
    array.elements = std::move(elements);
}

// Reads one value and reports in nullCount how many null slots it stands for. A count of 0 means
// that value itself is to be stored, which is how ParseObjectElements tells the two apart.
NrbfStreamParser::ValueRecord NrbfStreamParser::ParseValueRecord(int depth, bool inArray) {
    for (;;) {
        std::size_t recordOffset = in_.Offset();
        std::uint8_t type = in_.Byte();
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::BinaryLibrary: ParseLibrary(); continue;  // may precede any record
            // The id is not looked up, because it may belong to an object that comes later in the
            // stream. The reader's Follow reports an id that never appeared.
            case NrbfRecordType::MemberReference: return {NrbfValue::Reference(in_.Int32()), 0};
            // A class member takes the null as its value, so only an array needs the slot count.
            case NrbfRecordType::ObjectNull: return {NrbfValue{}, inArray ? 1 : 0};
            case NrbfRecordType::MemberPrimitiveTyped: return {ParsePrimitive(ParsePrimitiveType()), 0};
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                // A class needs one value per member, so a run that covers several slots has no
                // place there.
                if (!inArray) in_.FailAt(recordOffset, "null run outside an array");
                std::int32_t count = type == static_cast<std::uint8_t>(NrbfRecordType::ObjectNullMultiple256)
                                         ? in_.Byte()
                                         : in_.Int32();
                // A run of 0 would look like a stored element to ParseObjectElements, and a
                // negative one from the Int32 form would not advance the index.
                if (count <= 0) in_.FailAt(recordOffset, "null run of " + std::to_string(count));
                return {NrbfValue{}, count};
            }
            case NrbfRecordType::SerializedStreamHeader:
            case NrbfRecordType::MessageEnd:
                in_.FailAt(recordOffset, "record type " + TypeText(type) + " where a value belongs");
            default:
                // The inline object goes into the graph and its holder gets a reference to its id.
                // Only this path increases depth.
                return {NrbfValue::Reference(ParseObject(static_cast<NrbfRecordType>(type), recordOffset, depth + 1)), 0};
        }
    }
}

NrbfPrimitiveType NrbfStreamParser::ParsePrimitiveType() {
    std::uint8_t code = in_.Byte();
    // The range test covers the first to the last type, and code 4 inside it is refused
    // separately. Callers can therefore pass the result to ParsePrimitive and IsFixedWidth without
    // handling Null.
    bool valid = code >= static_cast<std::uint8_t>(NrbfPrimitiveType::Boolean) &&
                 code <= static_cast<std::uint8_t>(NrbfPrimitiveType::UInt64) && code != 4;
    if (!valid) in_.Fail("invalid primitive type " + TypeText(code));
    return static_cast<NrbfPrimitiveType>(code);
}

// Consumes one bare value. Only Boolean and Int32 set integer; for the other types it stays 0 and
// just the type is recorded, so integer has meaning only after a check of primitiveType.
NrbfValue NrbfStreamParser::ParsePrimitive(NrbfPrimitiveType type) {
    NrbfValue value;
    value.kind = NrbfValue::Kind::Primitive;
    value.primitiveType = type;
    switch (type) {
        case NrbfPrimitiveType::Boolean: {
            value.integer = in_.Byte() != 0 ? 1 : 0;
            break;
        }
        case NrbfPrimitiveType::Int32: value.integer = in_.Int32(); break;
        case NrbfPrimitiveType::Char: {
            // One UTF-8 encoded character: its lead byte gives the length.
            std::uint8_t lead = in_.Byte();
            // The tests run from the highest lead byte down. E2 gives 2 further bytes, while 80 to
            // BF can only continue a character and give 4, the mark for an error.
            std::size_t extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 4;
            if (extra == 4) in_.Fail("invalid UTF-8 character");
            in_.Skip(extra);
            break;
        }
        // A Decimal is stored as length-prefixed text, so String finds its end.
        case NrbfPrimitiveType::Decimal: in_.String(); break;
        default: {
            std::size_t width = 1;
            // Types that reach this case have a fixed width, as Char and Decimal are handled
            // above.
            IsFixedWidth(type, width);
            in_.Skip(width);
            break;
        }
    }
    return value;
}
