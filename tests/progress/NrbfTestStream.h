#pragma once
// Builds binary object streams byte by byte for the progress reader's tests, and the
// standard progress-file layout with one knob per field the damaged-input cases change.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The progress files in tests/fixtures/progress/. A missing one throws, which fails the test
// that asked for it with the path (the cases index into these bytes, so no empty stand-in).
inline std::string FixturePath(const std::string& name) {
    return std::string(PENGUIN_SOURCE_DIR "/tests/fixtures/progress/") + name;
}
inline std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream file(FixturePath(name), std::ios::binary);
    if (!file) throw std::runtime_error("missing fixture " + FixturePath(name));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Flags with the given entries set.
inline std::vector<bool> Flags(std::initializer_list<int> set, std::size_t count = 45) {
    std::vector<bool> flags(count, false);
    for (int i : set) flags[static_cast<std::size_t>(i)] = true;
    return flags;
}

inline const std::string kTestListClass =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
inline const std::string kTestLibrary = "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class NrbfTestStream {
public:
    std::vector<std::uint8_t> bytes;

    NrbfTestStream& Byte(std::uint8_t b) { bytes.push_back(b); return *this; }
    NrbfTestStream& Int32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    NrbfTestStream& String(std::string_view s) {
        std::size_t n = s.size();
        do { Byte(static_cast<std::uint8_t>((n & 0x7f) | (n > 0x7f ? 0x80 : 0))); n >>= 7; } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    NrbfTestStream& Header(std::int32_t rootId) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
    NrbfTestStream& Library(std::int32_t id, std::string_view name = kTestLibrary) { return Byte(12).Int32(id).String(name); }
    NrbfTestStream& RootClassInfo(std::uint8_t recordType, std::int32_t id, std::string_view name = "SaveItemn_SC") {
        return Byte(recordType).Int32(id).String(name).Int32(3)
            .String("boolItemDifficultyNormalSave").String("boolItemDifficultyHightSave").String("createdSaveSystem");
    }
    // ClassWithMembersAndTypes; the member values follow.
    NrbfTestStream& TypedRoot(std::int32_t id, std::int32_t libraryId, std::string_view name = "SaveItemn_SC",
                              std::string_view listClass = kTestListClass) {
        return RootClassInfo(5, id, name).Byte(3).Byte(3).Byte(0).String(listClass).String(listClass).Byte(1).Int32(libraryId);
    }
    // SystemClassWithMembersAndTypes with _items, _size, _version; the values follow.
    NrbfTestStream& TypedList(std::int32_t id, std::string_view listClass = kTestListClass) {
        return Byte(4).Int32(id).String(listClass).Int32(3).String("_items").String("_size").String("_version")
            .Byte(7).Byte(0).Byte(0).Byte(1).Byte(8).Byte(8);
    }
    NrbfTestStream& ListWithId(std::int32_t id, std::int32_t metadataId) { return Byte(1).Int32(id).Int32(metadataId); }
    NrbfTestStream& Ref(std::int32_t id) { return Byte(9).Int32(id); }
    NrbfTestStream& Null() { return Byte(10); }
    NrbfTestStream& TypedInt32(std::int32_t v) { return Byte(8).Byte(8).Int32(v); }
    NrbfTestStream& TypedBool(bool b) { return Byte(8).Byte(1).Byte(b ? 1 : 0); }
    // The raw values of a typed list: _items reference, _size, _version.
    NrbfTestStream& ListValues(std::int32_t itemsId, std::int32_t size = 45) { return Ref(itemsId).Int32(size).Int32(45); }
    // ArraySinglePrimitive of Booleans, padded with 0 up to length.
    NrbfTestStream& BoolArray(std::int32_t id, const std::vector<bool>& flags, std::int32_t length = 64) {
        Byte(15).Int32(id).Int32(length).Byte(1);
        for (std::int32_t i = 0; i < length; ++i) Byte(static_cast<std::size_t>(i) < flags.size() && flags[i] ? 1 : 0);
        return *this;
    }
    NrbfTestStream& End() { return Byte(11); }
};

// The layout the game writes, with every field a damaged-input case may change.
struct StandardLayout {
    std::vector<bool> normal = Flags({0, 9, 18, 27, 36});
    std::vector<bool> hard = Flags({});
    std::string rootClass = "SaveItemn_SC";
    std::int32_t rootId = 1;
    std::int32_t rootLibraryId = 2;
    std::int32_t normalListRef = 3;
    std::int32_t normalItemsRef = 5;
    std::int32_t normalSize = 45;
    std::int32_t normalArrayId = 5;
    std::int32_t normalArrayLength = 64;
    std::int32_t hardListId = 4;
    std::int32_t hardMetadataId = 3;
    bool end = true;
};

inline std::vector<std::uint8_t> StandardStream(const StandardLayout& l) {
    NrbfTestStream s;
    s.Header(1).Library(2).TypedRoot(l.rootId, l.rootLibraryId, l.rootClass).Ref(l.normalListRef).Ref(4).Byte(0);
    s.TypedList(3).ListValues(l.normalItemsRef, l.normalSize);
    s.ListWithId(l.hardListId, l.hardMetadataId).ListValues(6);
    s.BoolArray(l.normalArrayId, l.normal, l.normalArrayLength).BoolArray(6, l.hard);
    if (l.end) s.End();
    return s.bytes;
}
