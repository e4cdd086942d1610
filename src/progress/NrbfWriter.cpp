/*
 * Writes a progress record as one fixed sequence of stream records: header, library, root object,
 * two list objects, two Boolean arrays and the end mark. ByteSink encodes the basic values and
 * collects the bytes, mirroring the reads of NrbfByteCursor. Objects are linked by the constant
 * ids below, so references may be written before the objects they name. Only the flags and
 * createdSaveSystem vary between outputs, so each output has the same length.
 */
#include "progress/NrbfWriter.h"

#include <string_view>

#include "progress/NrbfTypes.h"

namespace {

// Names and ids as the game's original files carry them, so files stay interchangeable.
constexpr std::string_view kLibraryName = "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kListClassName =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// The object ids must differ from one another, since the parser refuses an id used twice.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNormalListId = 3;
constexpr std::int32_t kHardListId = 4;
constexpr std::int32_t kNormalArrayId = 5;
constexpr std::int32_t kHardArrayId = 6;
// A list grown from empty by 45 appends: storage 4, doubled to 64; one change per append.
constexpr std::int32_t kListCapacity = 64;
// Written to the _version member, which RecordFrom does not look at when reading back.
constexpr std::int32_t kListVersion = 45;

class ByteSink {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Type(NrbfBinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Type(NrbfPrimitiveType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void String(std::string_view text) {
        std::size_t length = text.size();
        // Emits seven bits at a time, lowest first, with the top bit set while more follow. A
        // length of 200 becomes C8 01. The test at the end makes an empty text still write its
        // single 0 byte.
        do {
            std::uint8_t group = length & 0x7f;
            length >>= 7;
            Byte(length ? group | 0x80 : group);
        } while (length);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    void Reference(std::int32_t id) {
        Record(NrbfRecordType::MemberReference);
        Int32(id);
    }
    // Moves the buffer out, so this is meant as the last call on a sink.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Writes the values in the order the list class declares them: _items, _size, _version. The two
// numbers are bare, without record type bytes, because the class declares them as Primitive.
void WriteListValues(ByteSink& out, std::int32_t arrayId) {
    out.Reference(arrayId);
    out.Int32(static_cast<std::int32_t>(SaveItemn_SC::kEntryCount));
    out.Int32(kListVersion);
}

void WriteBoolArray(ByteSink& out, std::int32_t arrayId, const std::vector<bool>& flags) {
    out.Record(NrbfRecordType::ArraySinglePrimitive);
    out.Int32(arrayId);
    out.Int32(kListCapacity);
    out.Type(NrbfPrimitiveType::Boolean);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kListCapacity); ++i) {
        // Slots past kEntryCount are unused capacity and stay 0. The size test comes before
        // flags[i], so a record with too few flags gives false for the rest instead of reading
        // past the end.
        bool set = i < SaveItemn_SC::kEntryCount && i < flags.size() && flags[i];
        out.Byte(set ? 1 : 0);
    }
}

}  // namespace

std::vector<std::uint8_t> WriteSaveRecord(const SaveItemn_SC& record) {
    ByteSink out;
    out.Record(NrbfRecordType::SerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);

    // Must precede the root class, which names this library; the parser refuses a library that is
    // not yet defined.
    out.Record(NrbfRecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kLibraryName);

    out.Record(NrbfRecordType::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String("SaveItemn_SC");
    // The count has to match the names, type bytes and values that follow, as nothing else marks
    // where each group ends.
    out.Int32(3);
    out.String("boolItemDifficultyNormalSave");
    out.String("boolItemDifficultyHightSave");
    out.String("createdSaveSystem");
    out.Type(NrbfBinaryType::SystemClass);
    out.Type(NrbfBinaryType::SystemClass);
    out.Type(NrbfBinaryType::Primitive);
    out.String(kListClassName);
    out.String(kListClassName);
    out.Type(NrbfPrimitiveType::Boolean);
    out.Int32(kLibraryId);
    out.Reference(kNormalListId);
    out.Reference(kHardListId);
    out.Byte(record.createdSaveSystem ? 1 : 0);

    out.Record(NrbfRecordType::SystemClassWithMembersAndTypes);
    out.Int32(kNormalListId);
    out.String(kListClassName);
    out.Int32(3);
    out.String("_items");
    out.String("_size");
    out.String("_version");
    out.Type(NrbfBinaryType::PrimitiveArray);
    out.Type(NrbfBinaryType::Primitive);
    out.Type(NrbfBinaryType::Primitive);
    out.Type(NrbfPrimitiveType::Boolean);
    out.Type(NrbfPrimitiveType::Int32);
    out.Type(NrbfPrimitiveType::Int32);
    WriteListValues(out, kNormalArrayId);

    // Reuses the class description given with the normal list, so only the new id, that list's id
    // and the values are written. The normal list must therefore come first.
    out.Record(NrbfRecordType::ClassWithId);
    out.Int32(kHardListId);
    out.Int32(kNormalListId);
    WriteListValues(out, kHardArrayId);

    WriteBoolArray(out, kNormalArrayId, record.boolItemDifficultyNormalSave);
    WriteBoolArray(out, kHardArrayId, record.boolItemDifficultyHightSave);
    out.Record(NrbfRecordType::MessageEnd);
    return out.Take();
}
