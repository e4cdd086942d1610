// Progress files that cannot be read, and saves that die or fail: the stored file is never
// lost and the game goes on with a sound record.
#include <gtest/gtest.h>

#include "NrbfTestStream.h"
#include "ProgressFolder.h"
#include "level/DataReader_SC.h"
#include "platform/base/Files.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/NrbfWriter.h"
#include "progress/SaveSystem_SC.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

const std::vector<bool> kNewNormal = Flags({0, 9, 18, 27, 36});

TestWorld::Options In(const ProgressFolder& folder) { return {.dataDir = folder.dir()}; }

ItemPlayer_SC& Holder(TestWorld& w) {
    EXPECT_TRUE(w.started());
    w.stepFrames(1);
    return *ItemPlayer_SC::Instance();
}

std::vector<std::string> ProgressErrors(const TestWorld& w) {
    std::vector<std::string> out;
    for (const std::string& line : w.errors())
        if (line.find("SaveItem") != std::string::npos) out.push_back(line);
    return out;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

struct DamagedCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<DamagedCase> DamagedCases() {
    const std::vector<std::uint8_t> good = ReadFixture("peer-progress.Save");
    std::vector<DamagedCase> cases = {{"empty", {}}};
    // Where each record of the file begins: library, root class, the two lists, the two
    // arrays, MessageEnd.
    for (std::size_t boundary : {17, 86, 462, 642, 664, 738, 812}) {
        cases.push_back({"cut before the record at " + std::to_string(boundary), Cut(good, boundary)});
    }
    std::vector<std::uint8_t> wrongType = good;
    wrongType[86] = 19;  // no such record type where the root class record begins
    cases.push_back({"wrong record type", wrongType});
    cases.push_back({"wrong root class", StandardStream({.rootClass = "SaveItemn_SD"})});
    std::vector<std::uint8_t> hugeArray = good;
    for (std::size_t i = 669; i < 673; ++i) hugeArray[i] = i == 672 ? 0x7f : 0xff;  // the first array's length
    cases.push_back({"huge array length", hugeArray});
    cases.push_back({"huge string length",
                     NrbfTestStream().Header(1).Byte(12).Int32(2).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07)
                         .String("x").End().bytes});
    return cases;
}

TEST(DamagedProgressFile, KeptBesideAndReplacedByANewRecord) {
    const std::vector<std::uint8_t> good = ReadFixture("peer-progress.Save");
    for (std::size_t boundary : {17, 86, 462, 642, 664, 738, 812}) {
        ASSERT_TRUE(good[boundary] == 12 || good[boundary] == 5 || good[boundary] == 4 || good[boundary] == 1 ||
                    good[boundary] == 15 || good[boundary] == 11)
            << "a record begins at " << boundary;
    }
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        ProgressFolder folder(c.bytes);
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        EXPECT_EQ(holder.boolItemDifficultyNormal, kNewNormal);
        EXPECT_EQ(holder.boolItemDifficultyHight, Flags({}));
        EXPECT_EQ(folder.Read(), ReadFixture("peer-new-record.Save")) << "the new record is on disk at once";
        EXPECT_EQ(ProgressFolder::Read(folder.damaged()), c.bytes) << "the damaged file is kept as it was";
        std::vector<std::string> errors = ProgressErrors(w);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(folder.damaged()), std::string::npos) << errors[0];
        // Later readers, the selection screen among them, find a sound record.
        std::optional<SaveItemn_SC> reread = SaveSystem_SC::LoadSave();
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->boolItemDifficultyNormalSave, kNewNormal);
        EXPECT_EQ(ProgressErrors(w).size(), 1u);
    }
}

TEST(DamagedProgressFile, AnEarlierDamagedFileIsNotReplaced) {
    ProgressFolder folder(std::vector<std::uint8_t>{1, 2, 3});
    ProgressFolder::WriteAt(folder.damaged(), {9, 9});
    TestWorld w(In(folder));
    Holder(w);
    EXPECT_EQ(ProgressFolder::Read(folder.damaged()), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(ProgressFolder::Read(folder.damaged() + ".2"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(folder.Read(), ReadFixture("peer-new-record.Save"));
}

TEST(DamagedProgressFile, LoadSaveWithoutAFileSaysWhereItLooked) {
    ProgressFolder folder;
    TestWorld w(In(folder));
    Holder(w);
    engine::Files::Delete(folder.file());
    w.clearLog();
    EXPECT_FALSE(SaveSystem_SC::LoadSave());
    ASSERT_EQ(w.errors().size(), 1u);
    EXPECT_EQ(w.errors()[0], "SaveFileNoteFound in" + folder.file());
}

bool CrashBeforeRename(const std::string&) { return false; }

TEST(DamagedProgressFile, AKilledOrFailedSaveLeavesThePreviousFile) {
    struct Case {
        const char* name;
        void (*prepare)(const ProgressFolder&);
    };
    const Case cases[] = {
        {"killed between write and rename", [](const ProgressFolder&) { engine::Files::SetAtomicHook(CrashBeforeRename); }},
        {"the temporary file cannot be made", [](const ProgressFolder& f) { fs::create_directory(f.file() + ".tmp"); }},
    };
    const std::vector<std::uint8_t> previous = ReadFixture("peer-progress.Save");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressFolder folder(previous);
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        c.prepare(folder);
        DataReader_SC::Instance()->SetSelectedWorld(1);
        holder.GetItem(6);
        engine::Files::SetAtomicHook(nullptr);
        EXPECT_TRUE(holder.boolItemDifficultyNormal[5]) << "the run keeps what was won";
        EXPECT_EQ(folder.Read(), previous);
        EXPECT_EQ(ProgressErrors(w).size(), 1u);
        // The next save that can go through writes everything won so far.
        fs::remove_all(folder.file() + ".tmp");
        holder.GetItem(7);
        EXPECT_EQ(folder.Read(),
                  WriteSaveRecord(SaveItemn_SC::From(Flags({0, 1, 2, 3, 5, 6, 9, 10, 11, 12, 18, 27, 36}), Flags({44}))));
    }
}

TEST(DamagedProgressFile, AProgressPathThatIsAFolderIsLeftAlone) {
    ProgressFolder folder;
    fs::create_directory(folder.file());
    ProgressFolder::WriteAt(folder.file() + "/inside", {7});
    TestWorld w(In(folder));
    ItemPlayer_SC& holder = Holder(w);
    EXPECT_EQ(holder.boolItemDifficultyNormal, kNewNormal) << "a new record in memory";
    EXPECT_EQ(ProgressErrors(w).size(), 1u) << "the failed first save";
    EXPECT_TRUE(fs::is_directory(folder.file()));
    EXPECT_EQ(ProgressFolder::Read(folder.file() + "/inside"), (std::vector<std::uint8_t>{7}));
}

}  // namespace
