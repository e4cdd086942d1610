// The file of the player's levels: what is saved reads back level for level, a damaged file
// goes aside with one line and the list starts empty, and a process killed (SIGKILL) at any
// moment of a run of saves leaves a file that reads, holding the last save or the one before.
#include "progress/MyLevels.h"
#include "platform/base/Files.h"
#include "support/TempFolder.h"
#include "support/TestContext.h"
#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Cell = LevelDraft::Cell;

// Save number n: its number in the cells of the first five rows, a level more every third.
MyLevels SaveNumber(unsigned n) {
    MyLevels mine;
    LevelDraft d = LevelDraft::New();
    for (int bit = 0; bit < 32; ++bit) d.Paint(bit / 8, bit % 8, (n >> bit) & 1u ? Cell::Block : Cell::Empty);
    d.Paint(4, 0, Cell::Penguin);
    d.AddBlock(LevelDraft::Kinds()[n % 8]);
    mine.levels.assign(1 + n % 3, d);
    return mine;
}

std::optional<unsigned> NumberOf(const MyLevels& mine) {
    if (mine.levels.empty()) return std::nullopt;
    unsigned n = 0;
    for (int bit = 0; bit < 32; ++bit) n |= (mine.levels[0].at(bit / 8, bit % 8) == Cell::Block ? 1u : 0u) << bit;
    return SaveNumber(n).Text() == mine.Text() ? std::optional<unsigned>(n) : std::nullopt;
}

struct MyLevelsFile : testing::Test, TestContext {
    MyLevelsFile() : TestContext("my-levels") {}
};

TEST_F(MyLevelsFile, SavesAndReadsBackAndPutsADamagedFileAside) {
    const std::string path = folder / "MyLevels.txt";
    MyLevels mine = SaveNumber(77);
    mine.levels[1].SetLook(4);
    ASSERT_TRUE(mine.Save(path));
    MyLevels back = MyLevels::Load(path);
    EXPECT_EQ(back.levels, mine.levels);
    EXPECT_EQ(*engine::Files::ReadText(path), mine.Text());

    folder.write("MyLevels.txt", mine.Text() + "/\nPenguin,Penguin\n");
    EXPECT_TRUE(MyLevels::Load(path).levels.empty());
    EXPECT_TRUE(engine::Files::Exists(path + ".damaged"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "The file of your levels " + path + " is damaged (level " + std::to_string(mine.levels.size() + 1) +
                                 ": row 1 holds a second Penguin); kept as " + path + ".damaged, the list starts empty");
}

// Another copy of the game holds the data folder: a file this one cannot read is that
// game's to mend, so it stays where it is, and nothing is written over it or in its place.
TEST_F(MyLevelsFile, ADamagedFileInAFolderAnotherGameHoldsIsLeftAlone) {
    engine::Files::SetPersistentDataPath(folder.path());
    const int other = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_FALSE(engine::Files::LockPersistentDataPath());
    const std::string path = folder / "MyLevels.txt", damaged = "Penguin,Penguin\n";
    folder.write("MyLevels.txt", damaged);
    MyLevels mine = MyLevels::Load(path);
    EXPECT_TRUE(mine.levels.empty());
    EXPECT_FALSE(engine::Files::Exists(path + ".damaged"));
    mine.levels.push_back(LevelDraft::New());
    EXPECT_FALSE(mine.Save(path));
    EXPECT_EQ(*engine::Files::ReadText(path), damaged);
    // Nor is a file of levels made where there was none: the other game's list is its own.
    engine::Files::Delete(path);
    EXPECT_FALSE(MyLevels::Load(path).Save(path));
    EXPECT_FALSE(engine::Files::Exists(path));
    ::close(other);
}

TEST_F(MyLevelsFile, AKillDuringTheSavesLeavesTheLastSaveOrTheOneBefore) {
    const std::string path = folder / "MyLevels.txt";
    constexpr unsigned kDone = 1u << 31;
    unsigned begun = 0, done = 0;  // the last save begun and the last finished, over all rounds
    for (int round = 0; round < 5; ++round) {
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Says when each save begins and when it is done.
            close(told[0]);
            for (unsigned n = begun + 1;; ++n) {
                unsigned finished = n | kDone;
                if (write(told[1], &n, sizeof n) != sizeof n || !SaveNumber(n).Save(path) ||
                    write(told[1], &finished, sizeof finished) != sizeof finished)
                    _exit(1);
            }
        }
        close(told[1]);
        unsigned n = 0;
        ASSERT_EQ(read(told[0], &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "round " << round << ": no save began";
        begun = n;
        usleep(static_cast<useconds_t>(1000 + round * 9000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own: a save failed";
        while (read(told[0], &n, sizeof n) == sizeof n) (n & kDone ? done : begun) = n & ~kDone;
        close(told[0]);
        std::string fault;
        std::optional<std::string> text = engine::Files::ReadText(path);
        if (!text && done == 0) continue;  // killed during the very first save
        std::optional<MyLevels> mine = text ? MyLevels::Parse(*text, fault) : std::nullopt;
        ASSERT_TRUE(mine) << "round " << round << ": " << fault;
        std::optional<unsigned> held = NumberOf(*mine);
        ASSERT_TRUE(held) << "round " << round << ": the file holds no save whole";
        EXPECT_TRUE(*held == begun || *held == done) << "round " << round << ": holds " << *held << ", last begun " << begun
                                                     << ", last done " << done;
    }
    EXPECT_GT(done, 5u) << "too few saves were done to be killed in the middle of one";
}

}  // namespace
