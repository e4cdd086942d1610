// The grid builder through the real game scene (6 rows of 8 cells, offset 1).
#include "level/DataReader_SC.h"
#include "level/LevelBuilder_SC.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>

namespace {

using engine::Vec3;

// A level text: rows of cells, then a block list.
std::string grid(std::vector<std::string> rows, const std::string& list = "#,P_Square,\n") {
    // Joins the rows and the block list into one level text. Each row gets its own line feed, so
    // the list starts on a line of its own. With an empty list the text ends right after a line
    // feed, which leaves one more, empty row to be read; the "three rows" case below depends on
    // that.
    std::string t;
    for (auto& r : rows) t += r + "\n";
    return t + list;
}
// Seven commas separate eight empty cells, which is one full row.
const std::string kEmpty = ",,,,,,,";

// Groups the positions of living objects by name and leaves out the three objects that belong to
// the scene and not to a level. Positions keep the order of the scene's object list, so the exact
// comparisons below also check order. Asking the result for an absent name with [] gives an empty
// vector, so a count of 0 needs no special case.
std::map<std::string, std::vector<Vec3>> placed(TestWorld& w) {
    std::map<std::string, std::vector<Vec3>> out;
    for (auto& o : w.scenes().objects())
        if (o->alive() && o->name() != "GridPanel" && o->name() != "LevelBuilder" && o->name() != "DataReader")
            out[o->name()].push_back(o->transform().position());
    return out;
}

TEST(LevelBuilder, PlacesEachCellAtItsColumnAndRow) {
    std::string level1 = grid({"Penguin,,,,,,,ItemPlayer", "CubeBase,,,,,,,CubeBase", kEmpty, kEmpty, kEmpty, "CubeBase," + std::string(",,,,,,")});
    TestWorld w({.worlds = {{1, level1}}, .world = 1, .level = 1});
    w.frames(2);
    auto p = placed(w);
    EXPECT_EQ(p["Penguin"], (std::vector<Vec3>{{0, 0, 0}}));
    EXPECT_EQ(p["ItemPlayer"], (std::vector<Vec3>{{7, 0, 0}}));
    EXPECT_EQ(p["CubeBase"], (std::vector<Vec3>{{0, -1, 0}, {7, -1, 0}, {0, -5, 0}}));
    // A tile under every free cell and under the penguin and the goal item, none under blocks.
    EXPECT_EQ(p["GridTile"].size(), 48u - 3u);
    for (auto& t : p["GridTile"]) EXPECT_EQ(t.z, 0);
    for (auto* tile : w.findAll("GridTile")) EXPECT_EQ(tile->transform().parent()->object().name(), "GridPanel");
    auto& blocks = w.get<LevelBuilder_SC>()->builtBlocks();
    std::vector<std::string> order;
    for (auto& b : blocks) order.push_back(b->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Penguin", "ItemPlayer", "CubeBase", "CubeBase", "CubeBase"})) << "row by row, left to right";
    EXPECT_EQ(w.get<LevelBuilder_SC>()->cursor(), engine::Vec2(0, 0));
    EXPECT_TRUE(w.errors().empty());
}

TEST(LevelBuilder, CellTextMatchesExactly) {
    // Level 2: its first line is the rest of the '/' line and is never read.
    std::string level2 = "Penguin,CubeBase,,,,,,\n" +
                         grid({"Penguin ,CubeBase\r,cubebase,Penguin,Penguin,,,", kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    TestWorld w({.worlds = {{1, grid({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}) + "/" + level2}}, .world = 1, .level = 2});
    w.frames(2);
    auto p = placed(w);
    EXPECT_EQ(p["Penguin"], (std::vector<Vec3>{{3, 0, 0}, {4, 0, 0}})) << "two penguin cells give two penguins; a trailing space does not match";
    EXPECT_EQ(p.count("CubeBase"), 0u) << "a carriage return or another letter case matches nothing";
    EXPECT_EQ(p["GridTile"].size(), 48u);
}

TEST(LevelBuilder, StopsAtTheFirstMissingRowOrCell) {
    struct Case { std::string name, text; size_t tiles; std::string error; };
    std::vector<Case> cases = {
        {"three rows", grid({kEmpty, kEmpty, kEmpty}, ""), 25, "LevelBuilder_SC: row 3 has no cell 1"},
        {"no line feed at the end", kEmpty + "\n" + kEmpty, 16, "LevelBuilder_SC: the level text has no row 2"},
        {"short row", grid({kEmpty, ",,,", kEmpty, kEmpty, kEmpty, kEmpty}), 12, "LevelBuilder_SC: row 1 has no cell 4"},
    };
    for (auto& c : cases) {
        TestWorld w({.worlds = {{1, c.text}}, .world = 1, .level = 1});
        w.frames(2);
        EXPECT_EQ(placed(w)["GridTile"].size(), c.tiles) << c.name;
        std::vector<std::string> builderErrors;
        for (auto& e : w.errors())
            if (e.rfind("LevelBuilder_SC", 0) == 0) builderErrors.push_back(e);
        EXPECT_EQ(builderErrors, std::vector<std::string>{c.error}) << c.name;
        EXPECT_NE(w.get<LevelBuilder_SC>()->cursor(), engine::Vec2(0, 0)) << c.name << ": the cursor keeps where the fault stopped it";
    }
}

TEST(LevelBuilder, ResetLevelMovesToTheNextLevelAndStopsAfterNine) {
    std::string world;
    for (int l = 1; l <= 9; ++l) {
        std::string row = "Penguin," + std::string(l == 4 ? "CubeBase" : "") + ",,,,,,ItemPlayer";
        world += (l > 1 ? "/\n" : "") + grid({row, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty});
    }
    for (auto [from, cubes] : std::vector<std::pair<int, int>>{{3, 1}, {9, 0}}) {
        TestWorld w({.worlds = {{1, world}}, .world = 1, .level = from});
        w.frames(2);
        auto* builder = w.get<LevelBuilder_SC>();
        builder->ResetLevel();
        w.frames(1);
        EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), from + 1);
        auto p = placed(w);
        EXPECT_EQ(p["CubeBase"].size(), static_cast<size_t>(cubes)) << "from level " << from;
        EXPECT_EQ(p["Penguin"].size(), from == 9 ? 0u : 1u) << "from level " << from;
        EXPECT_EQ(p["GridTile"].size(), from == 9 ? 48u : 48u + 47u) << "tiles stay; a new build adds its own";
        EXPECT_TRUE(w.errors().empty());
    }
}

TEST(LevelBuilder, BundledWorldsBuildEveryLevelAndTheEndingWithoutErrors) {
    for (int world = 1; world <= 5; ++world)
        for (int level = 1; level <= 10; ++level) {
            TestWorld w({.world = world, .level = level});
            w.frames(2);
            auto p = placed(w);
            EXPECT_TRUE(w.errors().empty()) << world << "-" << level << ": " << (w.errors().empty() ? "" : w.errors()[0]);
            EXPECT_EQ(p["Penguin"].size(), level == 10 ? 0u : 1u) << world << "-" << level;
            EXPECT_EQ(p["ItemPlayer"].size(), level == 10 ? 0u : 1u) << world << "-" << level;
        }
}

}  // namespace
