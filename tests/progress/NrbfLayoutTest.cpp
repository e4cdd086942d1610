// The reader accepts every arrangement of the record that the stream format allows,
// not only the one this game writes.
#include <gtest/gtest.h>

#include <functional>

#include "NrbfTestStream.h"
#include "progress/NrbfReader.h"

namespace {

// Writes one record in six different stream layouts and expects the same lists from each. A
// layout's function fills an empty stream up to, but not including, the end marker; the test then
// closes it, reads it and compares with these two lists. Their flags differ from each other and
// from a new record's 0, 9, 18, 27 and 36, so swapped lists or default values would show.
const std::vector<bool> kNormal = Flags({0, 5, 44});
const std::vector<bool> kHard = Flags({1, 43});

struct LayoutCase {
    const char* name;
    std::function<void(NrbfTestStream&)> build;
};

const LayoutCase kLayouts[] = {
    {"arrays before lists, other ids and names",
     [](NrbfTestStream& s) {
         s.Header(70).Library(9, "Other.Assembly").BoolArray(500, kNormal).BoolArray(501, kHard);
         s.TypedRoot(70, 9, "SaveItemn_SC", "MyList").Ref(80).Ref(81).Byte(0);
         s.TypedList(80, "MyList").ListValues(500);
         s.ListWithId(81, 80).ListValues(501);
     }},
    {"hard list described in full, lists before root",
     [](NrbfTestStream& s) {
         s.Header(1).TypedList(4).ListValues(6).TypedList(3).ListValues(5).Library(2);
         s.TypedRoot(1, 2).Ref(3).Ref(4).Byte(0).BoolArray(5, kNormal).BoolArray(6, kHard);
     }},
    {"lists inline in the root, arrays inline in the lists",
     [](NrbfTestStream& s) {
         s.Header(1).Library(2).TypedRoot(1, 2);
         s.TypedList(3).Ref(5).Int32(45).Int32(45);
         // This list's array stands where its reference would, so its _size and _version can
         // follow only after all 45 elements.
         s.ListWithId(4, 3).Byte(15).Int32(6).Int32(45).Byte(1);
         for (bool b : kHard) s.Byte(b);
         s.Int32(45).Int32(45).Byte(0).BoolArray(5, kNormal);
     }},
    {"classes without member types",
     [](NrbfTestStream& s) {
         s.Header(1).Library(2).RootClassInfo(3, 1).Int32(2).Ref(3).Ref(4).TypedBool(false);
         s.Byte(2).Int32(3).String(kTestListClass).Int32(3).String("_items").String("_size").String("_version");
         s.Ref(5).TypedInt32(45).TypedInt32(45);
         // A list that reuses class 3 also reuses its lack of member types, so each Int32 again
         // carries its own type. The _version of 7 must not affect the result.
         s.ListWithId(4, 3).Ref(6).TypedInt32(45).TypedInt32(7);
         s.BoolArray(5, kNormal).BoolArray(6, kHard);
     }},
    {"BinaryArray items, libraries between values, members reordered",
     [](NrbfTestStream& s) {
         s.Header(1).Library(2).TypedRoot(1, 2).Ref(3).Library(40, "Unused").Ref(4).Byte(0);
         // Values follow the order of the declared names, here _size before _items with no
         // _version, and list 4 takes over that order through its metadata id.
         s.Byte(4).Int32(3).String("L").Int32(2).String("_size").String("_items").Byte(0).Byte(7).Byte(8).Byte(1);
         s.Int32(45).Ref(5);
         s.ListWithId(4, 3).Int32(45).Ref(6);
         for (auto [id, flags] : {std::pair{5, kNormal}, std::pair{6, kHard}}) {
             s.Byte(7).Int32(id).Byte(0).Int32(1).Int32(64).Byte(0).Byte(1);
             // The i < 45 test comes first because flags has no element from 45 on.
             for (int i = 0; i < 64; ++i) s.Byte(i < 45 && flags[i]);
         }
     }},
    {"unrelated objects, null runs, set elements past _size",
     [](NrbfTestStream& s) {
         s.Header(1).Library(2).Byte(6).Int32(90).String("note");
         // The elements must fill the array exactly: 200 nulls, one reference, 798 nulls and a
         // single null make 1000.
         s.Byte(16).Int32(91).Int32(1000).Byte(13).Byte(200).Ref(90).Byte(14).Int32(798).Null();
         s.Byte(15).Int32(92).Int32(3).Byte(6).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0);
         s.TypedRoot(1, 2).Ref(3).Ref(4).Byte(0).TypedList(3).ListValues(5).ListWithId(4, 3).ListValues(6);
         std::vector<bool> padded = kNormal;
         // Elements 45 to 63 are true but lie past the _size of 45, so they do not belong to the
         // list.
         padded.resize(64, true);
         s.BoolArray(5, padded).BoolArray(6, kHard, 45);
     }},
};

TEST(NrbfLayout, EveryAllowedArrangementReadsTheSameRecord) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        NrbfTestStream s;
        c.build(s);
        s.End().Byte(0xee).Byte(0x42);  // bytes after the end are ignored
        std::string error;
        std::optional<SaveItemn_SC> record = ReadSaveRecord(s.bytes, &error);
        ASSERT_TRUE(record) << error;
        EXPECT_EQ(record->boolItemDifficultyNormalSave, kNormal);
        EXPECT_EQ(record->boolItemDifficultyHightSave, kHard);
        EXPECT_FALSE(record->createdSaveSystem);
    }
}

}  // namespace
