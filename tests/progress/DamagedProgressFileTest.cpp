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
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"
#include "progress/SaveSystem_SC.h"
#include "ui/SavingNotice_SC.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// A new record has five normal entries set, nine apart, and no hard ones.
const std::vector<bool> kNewNormal = Flags({0, 9, 18, 27, 36});

TestWorld::Options In(const ProgressFolder& folder) { return {.dataDir = folder.dir()}; }

ItemPlayer_SC& Holder(TestWorld& w) {
    EXPECT_TRUE(w.started());
    w.frames(1);
    return *ItemPlayer_SC::Instance();
}

// Keeps the error lines that name SaveItem, so that unrelated errors do not disturb the counts in
// the tests.
std::vector<std::string> ProgressErrors(const TestWorld& w) {
    std::vector<std::string> out;
    for (const std::string& line : w.errors())
        if (line.find("SaveItem") != std::string::npos) out.push_back(line);
    return out;
}

// What the menu's notice strip says, "" while it is hidden.
std::string Notice(TestWorld& w) {
    w.frames(1);
    SavingNotice_SC* notice = w.get<SavingNotice_SC>();
    EXPECT_NE(notice, nullptr);
    if (!notice || !notice->strip.get() || !notice->strip->activeSelf()) return "";
    return notice->words.get() ? notice->words->text() : "?";
}

// Works on its own copy, so the caller's bytes stay whole. The length must not exceed the size, or
// resize would add zeros instead of cutting.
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
    // One byte: the normal list's _size 45 made 44, which would drop level 45's flag.
    cases.push_back({"_size below 45", StandardStream({.normalSize = 44})});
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
        // Each offset must hold a record type byte. If the fixture changed, the cuts would land
        // inside records and no longer test what their names say.
        ASSERT_TRUE(good[boundary] == 12 || good[boundary] == 5 || good[boundary] == 4 || good[boundary] == 1 ||
                    good[boundary] == 15 || good[boundary] == 11)
            << "a record begins at " << boundary;
    }
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        ProgressFolder folder(c.bytes);
        // Starting the game is what reads the damaged file, moves it aside and writes the new
        // record, so the file has to be in place before this line.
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
        // Still one error: the second read met the new record and had nothing to report.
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
        // symlink_status looks at the link itself; following a link to nowhere would report that
        // nothing is there.
        const fs::file_type planted = fs::symlink_status(folder.damaged()).type();
        TestWorld w(In(folder));
        Holder(w);
        EXPECT_EQ(fs::symlink_status(folder.damaged()).type(), planted);
        if (planted == fs::file_type::regular) { EXPECT_EQ(ProgressFolder::Read(folder.damaged()), (std::vector<std::uint8_t>{9, 9})); }
        EXPECT_EQ(ProgressFolder::Read(folder.damaged() + ".2"), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(folder.Read(), ReadFixture("peer-new-record.Save"));
        // Writing through the planted link would have created its target, so the target's absence
        // shows that the link was not followed.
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
    // Item 6 of world 1 is flag 5, since flags count from 0. Winning it triggers the save that the
    // planted link could catch.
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
    // A flock lock belongs to the open file, not to the process, so this descriptor blocks the
    // game's own open of .lock even though both are in one process.
    int first = ::open((folder.dir() + "/.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    {
        // The inner scope ends this world before the lock is released and the second world starts.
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
    // Closing the descriptor dropped its lock, so this start can take the folder and deal with the
    // damaged file that the first one had to leave.
    TestWorld w(In(folder));
    Holder(w);
    EXPECT_EQ(ProgressFolder::Read(folder.damaged()), (std::vector<std::uint8_t>{1, 2, 3})) << "once free, the folder is written";
}

// The first game quits while the second plays: the second's next win takes the folder, and
// keeps what the first won (on disk) beside its own.
TEST(DamagedProgressFile, ASecondGameSavesOnceTheFirstHasQuit) {
    ProgressFolder folder(ReadFixture("peer-progress.Save"));
    int first = ::open((folder.dir() + "/.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    TestWorld w(In(folder));
    ItemPlayer_SC& holder = Holder(w);
    EXPECT_FALSE(SaveSystem_SC::Saving());
    EXPECT_EQ(Notice(w), "Another copy of the game is open: this one does not save your progress");
    DataReader_SC::Instance()->SetSelectedWorld(1);
    holder.GetItem(6);
    EXPECT_EQ(folder.Read(), ReadFixture("peer-progress.Save")) << "the first game's folder";
    // The first game wins world 5 level 8 and quits.
    ProgressFolder::WriteAt(folder.file(), WriteSaveRecord(SaveItemn_SC::From(
                                               Flags({0, 1, 2, 3, 9, 10, 11, 12, 18, 27, 36, 43}), Flags({44}))));
    ::close(first);
    holder.GetItem(7);
    const SaveItemn_SC both = SaveItemn_SC::From(Flags({0, 1, 2, 3, 5, 6, 9, 10, 11, 12, 18, 27, 36, 43}), Flags({44}));
    EXPECT_EQ(folder.Read(), WriteSaveRecord(both));
    EXPECT_TRUE(SaveSystem_SC::Saving());
    EXPECT_EQ(Notice(w), "") << "the notice goes with the takeover";
    // The holder has both too, so a later save cannot undo the first game's win.
    holder.GetItem(8);
    EXPECT_TRUE(ReadSaveRecord(*folder.Read(), nullptr)->boolItemDifficultyNormalSave[43]);
}

// Runs that find the folder unfit to write: each says why once and writes nothing, however
// much it wins.
TEST(DamagedProgressFile, AFolderThatCannotBeKeptSafeIsNeverWritten) {
    struct Case {
        const char* name;
        void (*plant)(const ProgressFolder&);
        const char* told;
        const char* notice;
    };
    const char* unusable = "Your progress cannot be saved: its folder cannot be used";
    const Case cases[] = {
        {"a folder at the lock file's name", [](const ProgressFolder& f) { fs::create_directory(f.dir() + "/.lock"); },
         "cannot be opened", unusable},
        {"a link at the lock file's name",
         [](const ProgressFolder& f) { fs::create_symlink(f.dir() + "/elsewhere", f.dir() + "/.lock"); }, "cannot be opened",
         unusable},
        {"a damaged file with every free name taken",
         [](const ProgressFolder& f) {
             f.Write({1, 2, 3});
             for (int n = 1; n < 1000; ++n) fs::create_directory(f.damaged() + (n == 1 ? "" : "." + std::to_string(n)));
         },
         "cannot be moved aside", "Your progress file is damaged and stays as it is: nothing is saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressFolder folder(ReadFixture("peer-progress.Save"));
        c.plant(folder);
        const std::optional<std::vector<std::uint8_t>> before = folder.Read();
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        DataReader_SC::Instance()->SetSelectedWorld(2);
        for (int level = 1; level <= 9; ++level) holder.GetItem(level);
        EXPECT_EQ(folder.Read(), before);
        EXPECT_FALSE(SaveSystem_SC::Saving());
        EXPECT_NE(SaveSystem_SC::Refusal().find(c.told), std::string::npos) << SaveSystem_SC::Refusal();
        int told = 0;
        for (const std::string& line : w.errors()) told += line.find(c.told) != std::string::npos;
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(fs::exists(folder.dir() + "/elsewhere"));
        EXPECT_EQ(Notice(w), c.notice);
    }
}

TEST(DamagedProgressFile, LoadSaveWithoutAFileSaysWhereItLooked) {
    ProgressFolder folder;
    TestWorld w(In(folder));
    Holder(w);
    // Starting in an empty folder writes a new record, so the file has to be deleted after the
    // start, and the log cleared, for the missing file to be the one error.
    engine::Files::Delete(folder.file());
    w.clearLog();
    EXPECT_FALSE(SaveSystem_SC::LoadSave());
    ASSERT_EQ(w.errors().size(), 1u);
    EXPECT_EQ(w.errors()[0], "SaveFileNoteFound in" + folder.file());
}

// Used as the atomic write hook: returning false ends the save after the temporary file is written
// and before it takes the real name.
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
        // The trouble begins after the load, so that it hits the save alone. No ASSERT stands
        // between prepare and restore, because an early return would leave the process-wide hook
        // set, or the folder moved, for later tests.
        c.prepare(folder);
        DataReader_SC::Instance()->SetSelectedWorld(1);
        holder.GetItem(6);
        c.restore(folder);
        EXPECT_TRUE(holder.boolItemDifficultyNormal[5]) << "the run keeps what was won";
        EXPECT_EQ(folder.Read(), previous);
        EXPECT_EQ(ProgressErrors(w).size(), 1u);
        // The next save that can go through writes everything won so far.
        holder.GetItem(7);
        // The win adds flag 6, and flag 5 from the failed save is there too, because a save writes
        // the whole record held in memory and not just the latest change.
        EXPECT_EQ(folder.Read(),
                  WriteSaveRecord(SaveItemn_SC::From(Flags({0, 1, 2, 3, 5, 6, 9, 10, 11, 12, 18, 27, 36}), Flags({44}))));
    }
}

// A save killed before its rename leaves its temporary file; the next game that holds the
// folder clears what such kills left, and nothing else.
TEST(DamagedProgressFile, TheNextGameClearsWhatAKilledSaveLeft) {
    const std::vector<std::uint8_t> previous = ReadFixture("peer-progress.Save");
    ProgressFolder folder(previous);
    const std::string outside = folder.dir() + "/../outside-" + fs::path(folder.dir()).filename().string();
    ProgressFolder::WriteAt(outside, {9});
    {
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        engine::Files::SetAtomicHook(CrashBeforeRename);
        DataReader_SC::Instance()->SetSelectedWorld(1);
        holder.GetItem(6);
        engine::Files::SetAtomicHook(nullptr);
    }
    int left = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder.dir())) left += e.path().filename().string().find(".tmp.") != std::string::npos;
    ASSERT_EQ(left, 1) << "the killed save's temporary file";
    struct Planted {
        const char* name;
        bool stays;
    };
    const Planted planted[] = {
        {"MyLevels.txt.tmp.a1B2c3", false}, {".probe.Zz0099", false}, {"Settings.txt.tmp.link00", false},
        {"SaveItem.Save.tmp", true},        {"notes.tmp.txt", true},  {"SaveItem.Save.tmp.toolong1", true},
        {"folder.tmp.abcdef", true},
    };
    for (const Planted& p : planted) {
        const std::string path = folder.dir() + "/" + p.name;
        if (std::string(p.name).rfind("folder", 0) == 0) fs::create_directory(path);
        else if (std::string(p.name).find("link") != std::string::npos) fs::create_symlink(outside, path);
        else ProgressFolder::WriteAt(path, {1});
    }
    TestWorld w(In(folder));
    Holder(w);
    for (const Planted& p : planted) EXPECT_EQ(fs::exists(fs::symlink_status(folder.dir() + "/" + p.name)), p.stays) << p.name;
    left = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder.dir())) left += e.path().filename().string().find(".tmp.") != std::string::npos;
    EXPECT_EQ(left, 3) << "only the planted names that no writer leaves";
    EXPECT_EQ(ProgressFolder::Read(outside), (std::vector<std::uint8_t>{9})) << "a link goes, not what it points at";
    EXPECT_EQ(folder.Read(), previous);
    fs::remove(outside);
}

TEST(DamagedProgressFile, AProgressPathThatIsAFolderIsLeftAlone) {
    ProgressFolder folder;
    fs::create_directory(folder.file());
    // With a file inside, the folder cannot be removed or replaced unnoticed: the check at the end
    // would find its content gone.
    ProgressFolder::WriteAt(folder.file() + "/inside", {7});
    TestWorld w(In(folder));
    ItemPlayer_SC& holder = Holder(w);
    EXPECT_EQ(holder.boolItemDifficultyNormal, kNewNormal) << "a new record in memory";
    EXPECT_EQ(ProgressErrors(w).size(), 1u) << "the failed first save";
    EXPECT_TRUE(fs::is_directory(folder.file()));
    EXPECT_EQ(ProgressFolder::Read(folder.file() + "/inside"), (std::vector<std::uint8_t>{7}));
}

}  // namespace
