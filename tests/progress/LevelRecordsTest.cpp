// The stars of a level from the par: wins played through the real game, each with the
// number of blocks it took, give the fewest kept in the records file, the stars the banner
// draws and its "New best!"; the progress file stays byte for byte as it was; a damaged
// records file is moved aside and the records start empty.
#include "gameplay/LevelCompleteBanner_SC.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "gameplay/CubeMovement_SC.h"
#include "platform/base/Files.h"
#include "platform/scene/SceneManager.h"
#include "progress/LevelRecords.h"
#include "support/LevelGrid.h"
#include "support/TestWorld.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The penguin walks to the goal under a shelf; the blocks the player puts on the shelf are
// what the win is counted in, and they change nothing of the walk.
const LevelGrid kShelf{"........", "........", "........", "....###.", "P......G", "########"};
// Level 1 of world 2, par 1.
const char* kSolution = "level 1\npar 1\nplace P_Square 4 -2\ntap\n";

// Puts `blocks` of the panel's squares on the shelf as the game puts back kept blocks, taps
// the penguin and steps until the banner shows.
LevelCompleteBanner_SC* WinWith(TestWorld& w, int blocks) {
    int placed = 0;
    for (PlayerItemImage_CS* icon : SceneManager::current().FindObjectsOfType<PlayerItemImage_CS>()) {
        if (placed == blocks) break;
        Object* made = icon->HandOut();
        if (auto* b = made ? made->GetComponent<CubeMovement_SC>() : nullptr) b->PlaceSettled({4.0f + placed++, -2, 0});
    }
    w.seconds(0.3);
    w.get<Player_SC>()->StartGame();
    auto* banner = w.get<LevelCompleteBanner_SC>();
    return banner && w.until([&] { return banner->shown(); }, 8) ? banner : nullptr;
}

}  // namespace

TEST(LevelRecords, WinsKeepTheFewestBlocksAndTheBannerDrawsTheStarsOfEach) {
    const std::string assets = TestWorld::WriteFiles({{"solutions/world2.txt", kSolution}});
    TestWorld w({.worlds = {{2, LevelTextOf(kShelf, "#,P_Square,P_Square,P_Square,")}}, .world = 2, .level = 1,
                 .assetRoot = assets});
    ASSERT_TRUE(w.started());
    w.frames(2);
    const std::string progress = w.dataDir() + "/SaveItem.Save";
    const std::optional<std::vector<std::uint8_t>> before = Files::ReadBytes(progress);
    ASSERT_TRUE(before) << "a first start writes the progress file";

    struct Win {
        const char* name;
        int blocks, stars, fewest;
        bool newBest;
    };
    const Win wins[] = {
        {"over par + 1, the first win", 3, 1, 3, false},
        {"par + 1", 2, 2, 2, true},
        {"par", 1, 3, 1, true},
        {"a worse try after the best", 2, 2, 1, false},
        {"under the par", 0, 3, 0, true},
    };
    for (const Win& win : wins) {
        SCOPED_TRACE(win.name);
        LevelCompleteBanner_SC* banner = WinWith(w, win.blocks);
        ASSERT_TRUE(banner) << "the win shows the banner";
        EXPECT_EQ(banner->starsShown(), win.stars);
        const Object* best = w.find("NewBest");
        ASSERT_TRUE(best);
        EXPECT_EQ(best->activeInHierarchy(), win.newBest);
        EXPECT_EQ(LevelRecords::Load().Fewest(2, 1), win.fewest);
        EXPECT_EQ(Files::ReadBytes(progress), before) << "the progress file is not touched by a byte";
        // The same level again, as a retry from the menu would start it.
        DataReader_SC::Instance()->SetSelectedLevel(1);
        Scenes::Load(1);
        w.frames(2);
    }
    EXPECT_EQ(*Files::ReadText(LevelRecords::Path()), "level-records 1\n2 1 0\n");
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    std::filesystem::remove_all(assets);
}

TEST(LevelRecords, ADamagedFileIsMovedAsideAndTheRecordsStartEmpty) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    const std::string path = LevelRecords::Path();
    const char* damaged[] = {
        "",                                      // empty
        "level-records 2\n1 1 3\n",              // a version this game cannot read
        "level-records 1\n1 1 three\n",          // not a number
        "level-records 1\n6 1 3\n",              // no world 6
        "level-records 1\n1 1 3\n1 1 2\n",       // a level twice
        "\x89PNG\r\n",                           // another kind of file
    };
    int n = 0;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        std::ofstream(path, std::ios::binary) << text;
        w.clearLog();
        const LevelRecords records = LevelRecords::Load();
        for (int level = 1; level <= 9; ++level) EXPECT_FALSE(records.Fewest(1, level));
        EXPECT_FALSE(Files::Exists(path));
        const std::string aside = path + ".damaged" + (n++ ? "." + std::to_string(n) : "");
        EXPECT_EQ(Files::ReadText(aside), std::string(text)) << "kept unchanged";
        ASSERT_EQ(w.errors().size(), 1u);
        EXPECT_NE(w.errors()[0].find("kept as " + aside), std::string::npos) << w.errors()[0];
    }
    // The next win writes a sound file in its place.
    LevelRecords records = LevelRecords::Load();
    records.RecordWin(1, 1, 2);
    ASSERT_TRUE(records.Save());
    EXPECT_EQ(LevelRecords::Load().Fewest(1, 1), 2);
}
