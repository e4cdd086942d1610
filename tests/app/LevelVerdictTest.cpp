// The editor's verdict, searched in a headless game of its own: the line for each kind of
// level, the stored par for shipped levels carried by their codes, a code's level refused
// before it is stored, and the verdict found on a thread while a game runs beside it
// (whose settings the search leaves alone).
#include "app/CodeIntake.h"
#include "app/DraftSearch.h"
#include "app/VerdictWorker.h"
#include "level/LevelCode.h"
#include "level/LevelText.h"
#include "level/StoredSolution.h"
#include "platform/base/Files.h"
#include "platform/scene/Assets.h"
#include "progress/PlayerSettings.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

// A level drawn as six rows: '#' level block, 'P' penguin, 'G' goal, '.' empty.
LevelDraft Draw(const std::array<const char*, 6>& rows, std::vector<std::string> panel, int look = 1) {
    LevelDraft d = LevelDraft::New();
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            const char ch = rows[static_cast<size_t>(r)][c];
            d.Paint(r, c, ch == '#' ? LevelDraft::Cell::Block : ch == 'P' ? LevelDraft::Cell::Penguin : ch == 'G' ? LevelDraft::Cell::Goal : LevelDraft::Cell::Empty);
        }
    for (const std::string& kind : panel) d.AddBlock(kind);
    d.SetLook(look);
    return d;
}

// A hole in the level over its floor: a square fills it.
const std::array<const char*, 6> kGap{"........", "........", "........", "P......G", "###.####", "########"};


TEST(LevelVerdictLines, SayWhatTheSearchFound) {
    TestWorld w;  // the asset folders of the game, in this test's context
    const struct {
        const char* name;
        LevelDraft level;
        Lines lines;
    } cases[] = {
        {"no penguin", LevelDraft::New(), {"Place the penguin"}},
        {"no goal", Draw({"........", "........", "........", "........", "P.......", "########"}, {}), {"Place the goal"}},
        {"a tap alone wins", Draw({"........", "........", "........", "........", "P......G", "########"}, {"P_Square"}),
         {"Too easy: the penguin wins with no block"}},
        {"spare blocks", Draw(kGap, {"P_Square", "P_Square", "P_TriangleLeft"}), {"Solved with 1 block (par 1)", "2 blocks are never needed"}},
        {"no block", Draw(kGap, {}), {"No win found with these blocks"}},
        {"a wall too high", Draw({"........", "........", "........", "....#...", "P...#..G", "########"}, {"P_Square"}),
         {"No win found with these blocks"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DraftSearch::Judge(c.level, CommandLine{}).Lines(), c.lines) << c.name;
    // A search that cannot run (no world files to put the level in) says so, never "no win".
    CommandLine noWorlds;
    noWorlds.worldsDir = w.folder / "none";
    EXPECT_EQ(DraftSearch::Judge(cases[3].level, noWorlds).Lines(), Lines{"The level could not be searched"});
}

TEST(LevelVerdictLines, AShippedLevelFromItsCodeGetsItsStoredPar) {
    TestWorld w;
    for (auto [world, level] : {std::pair{1, 3}, {2, 2}, {3, 5}}) {
        std::string text = *engine::Files::ReadText(engine::Assets::Resolve("worlds/world" + std::to_string(world) + ".txt"));
        std::string fault;
        LevelDraft d = *LevelDraft::FromText(LevelText::CutWorld(text).at(static_cast<size_t>(level - 1)), LevelText::FirstRowLine(level), world, fault);
        std::optional<LevelDraft> received = LevelCode::Decode(*LevelCode::Encode(d), fault);
        ASSERT_TRUE(received) << fault;
        LevelVerdict v = DraftSearch::Judge(*received, CommandLine{});
        ASSERT_TRUE(v.winnable()) << "world " << world << " level " << level;
        EXPECT_EQ(v.blocks, StoredSolution::Of(world, level, "test")->par) << "world " << world << " level " << level;
    }
}

TEST(CodeIntake, StoresOnlyALevelThatReadsAndWins) {
    TestWorld w;
    const std::string path = w.folder / "MyLevels.txt";
    MyLevels mine;
    const std::string good = *LevelCode::Encode(Draw(kGap, {"P_Square"}, 2));
    const std::string unwinnable = *LevelCode::Encode(Draw(kGap, {}, 2));
    EXPECT_EQ(CodeIntake::Add(good.substr(0, 10), mine, path, CommandLine{}), "That code is cut short.");
    EXPECT_EQ(CodeIntake::Add(unwinnable, mine, path, CommandLine{}), "That code's level cannot be won: No win found with these blocks.");
    EXPECT_FALSE(engine::Files::Exists(path)) << "a refused code stores nothing";
    EXPECT_TRUE(mine.levels.empty());
    EXPECT_EQ(CodeIntake::Add(good, mine, path, CommandLine{}), std::nullopt);
    ASSERT_EQ(MyLevels::Load(path).levels, std::vector<LevelDraft>{Draw(kGap, {"P_Square"}, 2)});
}

TEST(VerdictWorker, FindsTheLatestLevelsVerdictWhileTheGameRunsBeside) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    VerdictWorker worker{CommandLine{}};
    worker.Ask(Draw(kGap, {"P_Square", "P_Square"}));
    worker.Ask(Draw(kGap, {"P_Square"}));  // an edit before the first verdict: only this one's counts
    std::optional<LevelVerdict> found;
    // The game's frames go on at a shown frame's pace while the search runs (a headless frame
    // of the menu alone takes far less), for at most a minute.
    for (int frame = 0; frame < 60 * 60 && !(found = worker.Take()); ++frame) {
        w.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Lines(), Lines{"Solved with 1 block (par 1)"});
    EXPECT_FALSE(worker.searching());
    EXPECT_TRUE(PlayerSettings::Current().dropPreview) << "the search turns off its own drop preview, not the player's";
    EXPECT_TRUE(w.errors().empty());
}

}  // namespace
