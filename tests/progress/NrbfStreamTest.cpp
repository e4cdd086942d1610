// Writing and reading the progress file stream against files from an independent writer.
#include <gtest/gtest.h>

#include "NrbfTestStream.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

namespace {

const std::vector<bool> kNewNormal = Flags({0, 9, 18, 27, 36});

SaveItemn_SC Record(std::vector<bool> normal, std::vector<bool> hard) {
    return SaveItemn_SC{std::move(normal), std::move(hard), false};
}

TEST(NrbfStream, NewRecordIsWrittenAsTheIndependentWriterDoes) {
    std::vector<std::uint8_t> fixture = ReadFixture("peer-new-record.Save");
    ASSERT_EQ(fixture.size(), 813u);
    EXPECT_EQ(WriteSaveRecord(SaveItemn_SC::From(kNewNormal, Flags({}))), fixture);
    // The test stream builder mirrors that layout, so the damaged variants start from it.
    EXPECT_EQ(StandardStream({}), fixture);
}

TEST(NrbfStream, FixturesReadWithTheirFlagsAndRewriteIdentically) {
    struct Case {
        const char* file;
        SaveItemn_SC expected;
    };
    const Case cases[] = {
        {"peer-new-record.Save", Record(kNewNormal, Flags({}))},
        {"peer-progress.Save", Record(Flags({0, 1, 2, 3, 9, 10, 11, 12, 18, 27, 36}), Flags({44}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::uint8_t> bytes = ReadFixture(c.file);
        std::string error = "stale";
        std::optional<SaveItemn_SC> record = ReadSaveRecord(bytes, &error);
        ASSERT_TRUE(record) << error;
        EXPECT_EQ(*record, c.expected);
        EXPECT_EQ(error, "");
        EXPECT_EQ(WriteSaveRecord(*record), bytes);
    }
}

TEST(NrbfStream, FromCopiesExactlyFortyFiveEntries) {
    std::vector<bool> longList(60, true);
    SaveItemn_SC record = SaveItemn_SC::From(longList, {true, false, true});
    EXPECT_EQ(record.boolItemDifficultyNormalSave, std::vector<bool>(45, true));
    EXPECT_EQ(record.boolItemDifficultyHightSave, Flags({0, 2}));
    EXPECT_FALSE(record.createdSaveSystem);
    // A record built by hand with short lists is written padded, never read past its end.
    EXPECT_EQ(WriteSaveRecord(SaveItemn_SC{}), WriteSaveRecord(Record(Flags({}), Flags({}))));
}

// The stream allows longer lists and any non-zero Boolean byte: a longer list gives its
// first 45 entries, and any non-zero byte is true (a shorter list is a damaged file).
TEST(NrbfStream, OtherListLengthsAndBooleanBytesReadAsTheStreamMeansThem) {
    std::vector<bool> sixty(60);
    for (std::size_t i = 0; i < 60; ++i) sixty[i] = i % 4 == 1;
    std::vector<bool> firstOfSixty(sixty.begin(), sixty.begin() + 45);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<bool> normal;
    };
    std::vector<std::uint8_t> twoAndFF = StandardStream({.normal = Flags({1, 2})});
    // The first array's 64 elements come before the second array (10 + 64 bytes) and MessageEnd.
    const std::size_t firstArray = twoAndFF.size() - 1 - 74 - 64;
    twoAndFF[firstArray + 1] = 2;
    twoAndFF[firstArray + 2] = 0xff;
    const Case cases[] = {
        {"a list of 60", StandardStream({.normal = sixty, .normalSize = 60, .normalArrayLength = 64}), firstOfSixty},
        {"Boolean bytes 2 and 0xff", twoAndFF, Flags({1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<SaveItemn_SC> record = ReadSaveRecord(c.bytes, &error);
        ASSERT_TRUE(record) << error;
        EXPECT_EQ(record->boolItemDifficultyNormalSave, c.normal);
        EXPECT_EQ(record->boolItemDifficultyHightSave, Flags({}));
    }
}

TEST(NrbfStream, RoundTripKeepsEveryFlag) {
    std::vector<bool> alternating(45), thirds(45);
    for (std::size_t i = 0; i < 45; ++i) {
        alternating[i] = i % 2 == 0;
        thirds[i] = i % 3 == 1;
    }
    const SaveItemn_SC records[] = {
        Record(std::vector<bool>(45, true), std::vector<bool>(45, true)),
        Record(alternating, thirds),
        Record(thirds, alternating),
        SaveItemn_SC{Flags({}), Flags({44}), true},
    };
    for (const SaveItemn_SC& record : records) {
        std::vector<std::uint8_t> bytes = WriteSaveRecord(record);
        EXPECT_EQ(bytes.size(), 813u);
        std::string error;
        std::optional<SaveItemn_SC> back = ReadSaveRecord(bytes, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, record);
    }
}

}  // namespace
