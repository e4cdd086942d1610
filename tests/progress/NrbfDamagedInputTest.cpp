// Damaged or hostile progress files are refused with a reason, never crash the reader
// and never make it read or allocate past what the input holds.
#include <gtest/gtest.h>

#include "NrbfTestStream.h"
#include "progress/NrbfReader.h"

namespace {

// Feeds the progress reader three kinds of bad input: hand-built streams that each break a rule,
// every shorter cut of two fixtures, and one fixture with single bytes overwritten. A table case
// carries its bytes and a piece of the error text, so a refusal for some other reason still fails
// the test. Every input is built and read on its own, so no case depends on an earlier one.
struct DamagedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;  // part of the expected error text
};

// The chained calls return a reference to the temporary, so std::move is what lets its bytes be
// moved into the result instead of copied.
NrbfTestStream Start() { return std::move(NrbfTestStream().Header(1).Library(2)); }

std::vector<std::uint8_t> DeeplyNested() {
    NrbfTestStream s = Start();
    // Each round opens an array of length 1 whose single element is the next array, 19990 levels
    // at nine bytes each. The innermost element never comes, so the reader must stop at its
    // nesting limit; reading on to the end would give a different reason.
    for (int id = 10; id < 20000; ++id) s.Byte(16).Int32(id).Int32(1);
    return s.bytes;
}

std::vector<DamagedCase> DamagedCases() {
    return {
        {"empty file", {}, "stream ends"},
        {"no header first", NrbfTestStream().Library(2).End().bytes, "does not start with a header"},
        {"stream version 2.0", NrbfTestStream().Byte(0).Int32(1).Int32(-1).Int32(2).Int32(0).End().bytes, "version"},
        {"second header", Start().Header(1).End().bytes, "second stream header"},
        {"unknown record type", Start().Byte(19).Int32(0).End().bytes, "unknown record type 19"},
        {"method call record", Start().Byte(21).Int32(0).End().bytes, "method call"},
        {"reference outside an object", Start().Ref(1).End().bytes, "outside an object"},
        {"missing MessageEnd", StandardStream({.end = false}), "stream ends"},
        {"wrong root class", StandardStream({.rootClass = "SaveItemn_SD"}), "not SaveItemn_SC"},
        {"root object missing", StandardStream({.rootId = 9}), "root object 1 is missing"},
        {"_size past the array", StandardStream({.normalArrayLength = 40}), "does not fit its array of 40"},
        {"negative _size", StandardStream({.normalSize = -1}), "does not fit"},
        // A short list would lose the flags past its end at the next save.
        {"_size 44 of 64", StandardStream({.normalSize = 44}), "_size 44 is below the 45 levels"},
        {"a list of 10", StandardStream({.normal = Flags({1}, 10), .normalSize = 10, .normalArrayLength = 10}),
         "_size 10 is below"},
        {"unresolved reference", StandardStream({.normalListRef = 99}), "object 99, which the stream does not hold"},
        {"root lists itself", StandardStream({.normalListRef = 1}), "cycle"},
        {"list items are the list", StandardStream({.normalItemsRef = 3}), "cycle"},
        {"list items are a list", StandardStream({.normalItemsRef = 4}), "not a one-dimensional Boolean array"},
        {"object id used twice", StandardStream({.hardListId = 3}), "used twice"},
        {"ClassWithId of unknown metadata", StandardStream({.hardMetadataId = 7}), "unknown class metadata 7"},
        {"library used before defined", StandardStream({.rootLibraryId = 8}), "library 8 before it is defined"},
        {"library name longer than the file",
         Start().Byte(12).Int32(3).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07).String("x").End().bytes,
         "ends inside a string"},
        {"string length over 2^31-1", Start().Byte(6).Int32(3).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x0f).bytes,
         "exceeds 2^31-1"},
        {"huge array length", Start().Byte(15).Int32(5).Int32(0x7fffffff).Byte(1).End().bytes, "array length 2147483647 exceeds"},
        {"huge member count", Start().Byte(5).Int32(1).String("SaveItemn_SC").Int32(0x7fffffff).End().bytes,
         "member count 2147483647 exceeds"},
        {"huge array rank", Start().Byte(7).Int32(5).Byte(0).Int32(0x7fffffff).End().bytes, "array rank"},
        {"huge array element count",
         Start().Byte(7).Int32(5).Byte(2).Int32(2).Int32(0x10000).Int32(0x10000).Byte(2).End().bytes, "more than 2^31-1"},
        {"null run past the array end", Start().Byte(16).Int32(7).Int32(3).Byte(13).Byte(4).End().bytes, "null run passes"},
        {"null run as a member", Start().TypedRoot(1, 2).Byte(13).Byte(2).End().bytes, "null run outside an array"},
        {"MessageEnd as a member", Start().TypedRoot(1, 2).End().Byte(0).Byte(0).bytes, "where a value belongs"},
        {"null list", Start().TypedRoot(1, 2).Null().Ref(4).Byte(0).End().bytes, "boolItemDifficultyNormalSave is null"},
        {"list items are a string",
         Start().TypedRoot(1, 2).Ref(3).Ref(4).Byte(0).TypedList(3).ListValues(90).ListWithId(4, 3).ListValues(6)
             .Byte(6).Int32(90).String("x").BoolArray(6, {}).End().bytes,
         "not a one-dimensional Boolean array"},
        {"createdSaveSystem not a Boolean",
         Start().RootClassInfo(3, 1).Int32(2).Ref(3).Ref(4).TypedInt32(0).TypedList(3).ListValues(5).ListWithId(4, 3)
             .ListValues(6).BoolArray(5, {}).BoolArray(6, {}).End().bytes,
         "createdSaveSystem is not a Boolean"},
        {"deeply nested inline arrays", DeeplyNested(), "nested deeper"},
    };
}

TEST(NrbfDamagedInput, EachCaseIsRefusedWithItsReason) {
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        // A new string per case, so that text left by an earlier one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(ReadSaveRecord(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(NrbfDamagedInput, EveryTruncatedFixtureIsRefused) {
    for (const char* file : {"peer-new-record.Save", "peer-progress.Save"}) {
        std::vector<std::uint8_t> bytes = ReadFixture(file);
        // With an empty fixture the loop below would pass without testing anything.
        ASSERT_EQ(bytes.size(), 813u) << file;
        // Every prefix: each record boundary and each byte inside a record.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            std::string error;
            // Holds exactly length bytes, from none up to 812, where just the closing MessageEnd
            // is lacking. The full 813 are left out because they are valid.
            std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_FALSE(ReadSaveRecord(prefix, &error)) << file << " cut to " << length;
            ASSERT_FALSE(error.empty());
        }
    }
}

TEST(NrbfDamagedInput, ChangedBytesGiveAnErrorOrAFullRecord) {
    const std::vector<std::uint8_t> original = ReadFixture("peer-progress.Save");
    for (std::size_t offset = 0; offset < original.size(); ++offset) {
        // The values sit around the top bit: in a string length 0x80 and 0xff announce a further
        // byte and 0x7f does not, and in the last byte of an Int32 they make it negative.
        for (std::uint8_t value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            std::vector<std::uint8_t> bytes = original;
            bytes[offset] = value;
            std::string error;
            std::optional<SaveItemn_SC> record = ReadSaveRecord(bytes, &error);
            // Either outcome is allowed, since a changed flag byte still leaves a valid stream and
            // some writes repeat the value already there. A partial record is not: with _size
            // lowered from 45 to 1 the list must still have 45 entries.
            if (record) {
                ASSERT_EQ(record->boolItemDifficultyNormalSave.size(), 45u) << offset;
                ASSERT_EQ(record->boolItemDifficultyHightSave.size(), 45u) << offset;
            } else {
                ASSERT_FALSE(error.empty()) << offset;
            }
        }
    }
}

// A refusal sets the error text and a success clears it, so both paths are run without one.
TEST(NrbfDamagedInput, ErrorPointerMayBeNull) {
    EXPECT_FALSE(ReadSaveRecord({}, nullptr));
    EXPECT_TRUE(ReadSaveRecord(ReadFixture("peer-new-record.Save"), nullptr));
}

}  // namespace
