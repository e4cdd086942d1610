// The progress holder in the running game: the first file, loading, recording collected
// goal items, clearing, odd list lengths and the start flag.
#include <gtest/gtest.h>

#include "NrbfTestStream.h"
#include "ProgressFolder.h"
#include "level/DataReader_SC.h"
#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/NrbfWriter.h"
#include "progress/SaveSystem_SC.h"

namespace {

using engine::LogLevel;

// Runs the game on a temporary data folder and checks the holder's two lists in memory against the
// bytes and the time of the progress file. A test prepares the folder, starts a TestWorld on it,
// and gets the holder through Holder(), which steps the first frame; it then selects a world,
// reports levels with GetItem or clears with ResetVariable. Both lists are indexed by 9 * (world -
// 1) + (level - 1), so the flags set here are level 1 of each of the five worlds.
const std::vector<bool> kNewNormal = Flags({0, 9, 18, 27, 36});

// Declare the folder before the TestWorld that uses it: locals are destroyed in reverse order, so
// the world ends before its directory is removed.
TestWorld::Options In(const ProgressFolder& folder, const std::string& assetRoot = "") {
    return {.dataDir = folder.dir(), .assetRoot = assetRoot};
}

// Started and past the holder's first frame.
ItemPlayer_SC& Holder(TestWorld& w) {
    EXPECT_TRUE(w.started());
    w.frames(1);
    ItemPlayer_SC* holder = ItemPlayer_SC::Instance();
    EXPECT_NE(holder, nullptr);
    return *holder;
}

// From gives lists of exactly 45 entries, so a test may pass lists of another length and still get
// the bytes of a regular file.
std::vector<std::uint8_t> FileOf(const std::vector<bool>& normal, const std::vector<bool>& hard) {
    return WriteSaveRecord(SaveItemn_SC::From(normal, hard));
}

// Error lines of the progress code only (others' parts of the menu may report missing assets).
int ErrorsAbout(const TestWorld& w, const std::string& word) {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the word twice counts once.
    for (const std::string& line : w.errors()) n += line.find(word) != std::string::npos;
    return n;
}
int ProgressErrors(const TestWorld& w) { return ErrorsAbout(w, "SaveItem"); }

TEST(ProgressHolder, FirstStartWritesTheNewRecordAndTheNextStartLoadsIt) {
    ProgressFolder folder;
    {
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        EXPECT_EQ(w.count("NOSAVE", LogLevel::Info), 1);
        // NOSAVE contains SAVE, so this check relies on logged comparing whole messages and not
        // parts of them.
        EXPECT_FALSE(w.logged("SAVE"));
        EXPECT_EQ(holder.boolItemDifficultyNormal, kNewNormal);
        EXPECT_EQ(holder.boolItemDifficultyHight, Flags({}));
        EXPECT_FALSE(holder.isLoadedFromFile());
        EXPECT_EQ(folder.Read(), ReadFixture("peer-new-record.Save")) << "byte for byte the independent writer's file";
    }
    TestWorld w(In(folder));
    ItemPlayer_SC& holder = Holder(w);
    EXPECT_EQ(w.count("SAVE", LogLevel::Info), 1);
    EXPECT_FALSE(w.logged("NOSAVE"));
    EXPECT_EQ(holder.boolItemDifficultyNormal, kNewNormal);
    EXPECT_EQ(holder.boolItemDifficultyHight, Flags({}));
    EXPECT_TRUE(holder.isLoadedFromFile());
    EXPECT_EQ(ProgressErrors(w), 0);
}

TEST(ProgressHolder, FixturesLoadWithTheirFlagsAndStayUntouched) {
    struct Case {
        const char* file;
        std::vector<bool> normal, hard;
    };
    const Case cases[] = {
        {"peer-new-record.Save", kNewNormal, Flags({})},
        {"peer-progress.Save", Flags({0, 1, 2, 3, 9, 10, 11, 12, 18, 27, 36}), Flags({44})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProgressFolder folder(ReadFixture(c.file));
        // Done before the start, so that even a rewrite with identical bytes would show as a newer
        // time.
        auto before = folder.Backdate();
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        EXPECT_EQ(w.count("SAVE"), 1);
        EXPECT_EQ(holder.boolItemDifficultyNormal, c.normal);
        EXPECT_EQ(holder.boolItemDifficultyHight, c.hard);
        EXPECT_EQ(folder.Read(), ReadFixture(c.file));
        EXPECT_EQ(folder.Modified(), before);
        EXPECT_EQ(ProgressErrors(w), 0);
    }
}

// One collected goal item; either number may be out of range on purpose.
struct Win {
    int world, level;
};

TEST(ProgressHolder, GetItemRecordsNewEntriesAndRewritesAtOnce) {
    struct Case {
        const char* name;
        bool hard;
        std::vector<Win> wins;
        std::vector<bool> normal, hardList;  // afterwards, in memory and in the file
        bool rewritten;
        int errors;
    };
    // World 2 level 3 gives 9 + 2 = 11, and world 5 level 9 gives 36 + 8 = 44. An invalid world
    // reuses the offset of the last valid one: after world 3 (offset 18), levels 4, 5 and 6 set
    // 21, 22 and 23. An invalid level must be refused before the index is formed, because world 2
    // level 10 would otherwise give 18, the first level of world 3.
    const Case cases[] = {
        {"level 1 of every world on a new record", false, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, kNewNormal,
         Flags({}), false, 0},
        {"world 2 level 3", false, {{2, 3}}, Flags({0, 9, 11, 18, 27, 36}), Flags({}), true, 0},
        {"hard: world 5 level 9", true, {{5, 9}}, kNewNormal, Flags({44}), true, 0},
        {"a world outside 1 to 5 keeps the last offset", false, {{3, 2}, {0, 4}, {6, 5}, {-1, 6}},
         Flags({0, 9, 18, 19, 21, 22, 23, 27, 36}), Flags({}), true, 0},
        {"no valid world yet: offset 0", false, {{7, 2}}, Flags({0, 1, 9, 18, 27, 36}), Flags({}), true, 0},
        {"a level outside 1 to 9 records nothing", false, {{2, 0}, {2, 10}, {5, -3}, {1, 1000}}, kNewNormal,
         Flags({}), false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressFolder folder;
        TestWorld w(In(folder));
        ItemPlayer_SC& holder = Holder(w);
        const auto firstFile = folder.Read();
        // Comes after Holder() because the start is what creates the file in an empty folder.
        const auto firstTime = folder.Backdate();
        holder.difficultyHight = c.hard;
        for (const Win& win : c.wins) {
            // GetItem takes only a level, so the world has to be selected before each call.
            DataReader_SC::Instance()->SetSelectedWorld(win.world);
            holder.GetItem(win.level);
        }
        EXPECT_EQ(holder.boolItemDifficultyNormal, c.normal);
        EXPECT_EQ(holder.boolItemDifficultyHight, c.hardList);
        if (c.rewritten) {
            EXPECT_EQ(folder.Read(), FileOf(c.normal, c.hardList));
        } else {
            // These cases add no new flag, either because it was already set or because the level
            // was refused, so the file must keep its old time as well as its bytes.
            EXPECT_EQ(folder.Read(), firstFile);
            EXPECT_EQ(folder.Modified(), firstTime) << "nothing written";
        }
        EXPECT_EQ(ErrorsAbout(w, "GetItem"), c.errors);
        EXPECT_EQ(ProgressErrors(w), 0);
    }
}

TEST(ProgressHolder, ResetClearsEveryFlagAndTheNextItemWritesOnlyItself) {
    ProgressFolder folder(ReadFixture("peer-progress.Save"));
    TestWorld w(In(folder));
    ItemPlayer_SC& holder = Holder(w);
    engine::Files::Delete(folder.file());  // as the menu's delete does first
    holder.ResetVariable();
    // Clearing is not the same as a new record: the first levels of the five worlds lose their
    // flags too.
    EXPECT_EQ(holder.boolItemDifficultyNormal, Flags({}));
    EXPECT_EQ(holder.boolItemDifficultyHight, Flags({}));
    EXPECT_FALSE(folder.Read()) << "clearing writes nothing";
    DataReader_SC::Instance()->SetSelectedWorld(2);
    holder.GetItem(3);
    // Only index 11 is set, which shows that the write came from the cleared lists and took
    // nothing from the earlier file.
    EXPECT_EQ(folder.Read(), FileOf(Flags({11}), Flags({})));
}

// A menu of the game's own with the holder's list length changed.
std::string MenuWithTotal(int total) {
    // Returns the directory to use as the asset root. The caller removes it, as ProgressFolder
    // cleans up only its own folder.
    return TestWorld::WriteFiles({{"scenes/MainMenu.json",
        R"({"name": "MainMenu", "objects": [
          {"name": "DataReader", "components": [{"type": "DataReader_SC", "IsPersistent": true, "selectedLevel": 1,
            "levelsCsv": ["worlds/world1.txt", "worlds/world2.txt", "worlds/world3.txt", "worlds/world4.txt", "worlds/world5.txt"]}]},
          {"name": "ProgressHolder", "components": [{"type": "ItemPlayer_SC", "IsPersistent": true,
            "totalItemForWord": )" + std::to_string(total) + "}]}]}"}});
}

TEST(ProgressHolder, OtherListLengthsNeverCrashOrLoseLevels) {
    struct Case {
        const char* name;
        int total;
        bool withFile;
        std::size_t listLength;                  // after the start
        std::vector<bool> normalFile, hardFile;  // written by world 5 level 9 at each difficulty
    };
    // Index 44 lies outside a list of 10, yet it must still reach the file, which holds 45 entries
    // whatever the length in memory. A loaded file replaces the configured length, so a total of
    // 60 gives lists of 45.
    const Case cases[] = {
        // The entries a short list lacks are a new record's: the first levels stay open.
        {"10, new record", 10, false, 10, Flags({0, 9, 18, 27, 36, 44}), Flags({44})},
        {"60, new record", 60, false, 60, Flags({0, 9, 18, 27, 36, 44}), Flags({44})},
        {"60, loaded", 60, true, 45, Flags({0, 1, 2, 3, 9, 10, 11, 12, 18, 27, 36, 44}), Flags({44})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string root = MenuWithTotal(c.total);
        ProgressFolder folder;
        // The file must be in place before the world starts, since the holder loads it then.
        if (c.withFile) folder.Write(ReadFixture("peer-progress.Save"));
        {
            TestWorld w(In(folder, root));
            ItemPlayer_SC& holder = Holder(w);
            EXPECT_EQ(holder.boolItemDifficultyNormal.size(), c.listLength);
            EXPECT_EQ(holder.boolItemDifficultyHight.size(), c.listLength);
            DataReader_SC::Instance()->SetSelectedWorld(5);
            holder.GetItem(9);
            // The same level is reported again at the other difficulty, so the file compared below
            // must hold both results.
            holder.difficultyHight = true;
            holder.GetItem(9);
            EXPECT_EQ(folder.Read(), FileOf(c.normalFile, c.hardFile));
            holder.ResetVariable();
            for (bool flag : holder.boolItemDifficultyNormal) EXPECT_FALSE(flag);
            for (bool flag : holder.boolItemDifficultyHight) EXPECT_FALSE(flag);
            EXPECT_EQ(ProgressErrors(w), 0);
        }
        // Runs after the inner block, when the world using these assets is gone.
        std::filesystem::remove_all(root);
    }
}

TEST(ProgressHolder, InitGameTurnsTrueOneScaledSecondAfterTheFirstFrame) {
    for (float scale : {1.0f, 2.5f}) {
        SCOPED_TRACE(scale);
        ProgressFolder folder;
        TestWorld w(In(folder));
        engine::Time::setTimeScale(scale);
        ItemPlayer_SC& holder = Holder(w);
        const double firstFrame = engine::Time::time();
        EXPECT_FALSE(holder.initGame);
        double last = firstFrame;
        while (w.running() && !holder.initGame && engine::Time::time() < firstFrame + 3) {
            last = engine::Time::time();
            w.frames(1);
        }
        ASSERT_TRUE(holder.initGame);
        EXPECT_GE(engine::Time::time() - firstFrame, 1.0 - 1e-6) << "not before one second";
        EXPECT_LT(last - firstFrame, 1.0 - 1e-6) << "but in the first frame at or after it";
        engine::Time::setTimeScale(1);
    }
}

}  // namespace
