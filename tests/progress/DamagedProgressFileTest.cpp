// Progress files that cannot be read, and saves that die or fail: the stored file is never
// lost and the game goes on with a sound record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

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
    w.frames(1);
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

// Whatever holds the name already (an earlier damaged file, a folder, a link to nowhere)
// stays, and the damaged file goes to the next free name.
TEST(DamagedProgressFile, ANameInUseIsPassedOver) {
    struct Case {
        const char* name;
        void (*plant)(const std::string& at);
    };
    const Case cases[] = {
        {"an earlier damaged file", [](const std::string& at) { ProgressFolder::WriteAt(at, {9, 9}); }},
        {"a folder", [](const std::string& at) { fs::create_directory(at); }},
        {"a link to nowhere", [](const std::string& at) { fs::create_symlink(at + ".nowhere", at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressFolder folder(std::vector<std::uint8_t>{1, 2, 3});
        c.plant(folder.damaged());
        const fs::file_type planted = fs::symlink_status(folder.damaged()).type();
        TestWorld w(In(folder));
        Holder(w);
        EXPECT_EQ(fs::symlink_status(folder.damaged()).type(), planted);
        if (planted == fs::file_type::regular) { EXPECT_EQ(ProgressFolder::Read(folder.damaged()), (std::vector<std::uint8_t>{9, 9})); }
        EXPECT_EQ(ProgressFolder::Read(folder.damaged() + ".2"), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(folder.Read(), ReadFixture("peer-new-record.Save"));
        EXPECT_FALSE(fs::exists(folder.damaged() + ".nowhere"));
    }
}

// A link planted where a temporary file could go is never written through, and the save
// still lands in the progress file.
TEST(DamagedProgressFile, APlantedLinkIsNotWrittenThrough) {
    ProgressFolder folder(ReadFixture("peer-progress.Save"));
    const std::string victim = folder.dir() + "/victim";
    ProgressFolder::WriteAt(victim, {4, 2});
    fs::create_symlink(victim, folder.file() + ".tmp");
    TestWorld w(In(folder));
    ItemPlayer_SC& holder = Holder(w);
    DataReader_SC::Instance()->SetSelectedWorld(1);
    holder.GetItem(6);
    EXPECT_EQ(ProgressFolder::Read(victim), (std::vector<std::uint8_t>{4, 2}));
    EXPECT_TRUE(fs::is_symlink(folder.file() + ".tmp"));
    EXPECT_EQ(folder.Read(), WriteSaveRecord(SaveItemn_SC::From(Flags({0, 1, 2, 3, 5, 9, 10, 11, 12, 18, 27, 36}), Flags({44}))));
    EXPECT_EQ(ProgressErrors(w).size(), 0u);
}

// A second game on a folder that another one holds says so once and writes nothing: no
// save, no damaged file moved aside, no delete.
TEST(DamagedProgressFile, ASecondGameOnTheFolderRunsWithoutSaving) {
    ProgressFolder folder(std::vector<std::uint8_t>{1, 2, 3});
    int first = ::open((folder.dir() + "/.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    {
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        EXPECT_EQ(holder.boolItemDifficultyNormal, kNewNormal) << "plays on a new record in memory";
        DataReader_SC::Instance()->SetSelectedWorld(2);
        holder.GetItem(3);
        EXPECT_EQ(folder.Read(), (std::vector<std::uint8_t>{1, 2, 3})) << "the other game's file is left alone";
        EXPECT_FALSE(fs::exists(folder.damaged()));
        int told = 0;
        for (const std::string& line : w.errors()) told += line.find("runs without saving") != std::string::npos;
        EXPECT_EQ(told, 1);
    }
    ::close(first);
    TestWorld w(In(folder));
    Holder(w);
    EXPECT_EQ(ProgressFolder::Read(folder.damaged()), (std::vector<std::uint8_t>{1, 2, 3})) << "once free, the folder is written";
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
        void (*restore)(const ProgressFolder&);
    };
    const Case cases[] = {
        {"killed between write and rename", [](const ProgressFolder&) { engine::Files::SetAtomicHook(CrashBeforeRename); },
         [](const ProgressFolder&) { engine::Files::SetAtomicHook(nullptr); }},
        {"the temporary file cannot be made (the folder is gone for the moment)",
         [](const ProgressFolder& f) { fs::rename(f.dir(), f.dir() + ".away"); },
         [](const ProgressFolder& f) { fs::rename(f.dir() + ".away", f.dir()); }},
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
        c.restore(folder);
        EXPECT_TRUE(holder.boolItemDifficultyNormal[5]) << "the run keeps what was won";
        EXPECT_EQ(folder.Read(), previous);
        EXPECT_EQ(ProgressErrors(w).size(), 1u);
        // The next save that can go through writes everything won so far.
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
