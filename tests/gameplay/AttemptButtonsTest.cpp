// A retry keeps the placed blocks; clear and restart send them home, undo the last placed
// first; restart during the run ends the attempt at once. Through replayed touches (blocks and buttons alike), the
// scene read back from its dump.
#include "core/KeptBlocks.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "platform/base/Time.h"
#include "platform/ui/Button.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>
#include <map>

using namespace engine;

namespace {

// Where a button of the game scene's left column is on a 1280 x 720 screen, in replay
// pixels (origin bottom left): its anchored position from the top-left corner.
Vec2 ButtonSpot(const std::string& name) {
    std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/scenes/Game.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    for (auto& o : scene["objects"])
        for (auto& child : o.value("children", nlohmann::json::array()))
            if (child.value("name", "") == name)
                for (auto& c : child["components"])
                    if (c.value("type", "") == "RectTransform") {
                        auto p = c["anchoredPosition"];
                        return {p[0].get<float>(), 720 + p[1].get<float>()};
                    }
    ADD_FAILURE() << "no button " << name;
    return {};
}

std::string Press(double t, const std::string& button) {
    Vec2 p = ButtonSpot(button);
    char line[128];
    std::snprintf(line, sizeof line, "%.3f begin %.1f %.1f\n%.3f end %.1f %.1f\n", t, p.x, p.y, t + 0.05, p.x, p.y);
    return line;
}

struct Dumped {
    std::multimap<std::string, Vec2> blocks;  // kind -> the cell it rests in
    int iconsShown = 0, icons = 0;
};

// The live scene as --dump-scene writes it: the player blocks on their cells, the icons.
Dumped Dump(TestWorld& world) {
    std::string path = TestWorld::TempDir("dump") + "/scene.json";
    EXPECT_TRUE(world.engine().WriteSceneDump(path));
    Dumped d;
    for (auto& o : nlohmann::json::parse(std::ifstream(path))) {
        std::string name = o["name"], tag = o["tag"];
        if (name.rfind("P_", 0) == 0 && tag == name)
            d.blocks.insert({name, {std::round(o["position"][0].get<float>()), std::round(o["position"][1].get<float>())}});
        if (o["parent"] == "BlockPanel") ++d.icons, d.iconsShown += o["active"].get<bool>();
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return d;
}

bool SceneReloaded(TestWorld& world, Ref<Object>& penguin, double within) {
    if (!penguin) penguin = FindWithTag("Player");
    Ref<Object> before = penguin;
    bool ok = world.until([&] { return !before.get() && FindWithTag("Player"); }, within);
    penguin = FindWithTag("Player");
    world.frames(3);  // the first frames of the new attempt
    return ok;
}

// The square and the rectangle: icon 1 and icon 0 (the panel lists the block list backwards).
const std::string kTwoBlocks = "#,P_Square,P_Rectangle,";
const LevelGrid kFloor = {"........", "........", "........", "P......G", "########", "########"};

}  // namespace

// Two blocks placed, a wall ends the run: after the reload both are back on their cells,
// settled, their icons used; they stay put; "clear" sends them home, icons shown again.
TEST(AttemptButtons, ARetryKeepsThePlacedBlocksAndClearSendsThemHome) {
    BlockLevel::Setup s;
    s.grid = kFloor;
    s.blockList = kTwoBlocks;
    s.touches = Touches().drag(0.3, IconSlot(1), {2, -1}).drag(1.0, IconSlot(0), {4, -1.2f}).tap(2.2, {0, -3}).text + Press(11, "ButtonClear");
    BlockLevel level(s);
    const std::multimap<std::string, Vec2> placed = {{"P_Square", {2, -3}}, {"P_Rectangle", {4, -3}}};
    level.world().seconds(2.1);
    EXPECT_EQ(Dump(level.world()).blocks, placed) << "the fixture's placements";
    Ref<Object> penguin;
    ASSERT_TRUE(SceneReloaded(level.world(), penguin, 8)) << "the wall failed the run";
    ASSERT_LT(Time::time(), 10);
    Dumped back = Dump(level.world());
    EXPECT_EQ(back.blocks, placed);
    EXPECT_EQ(back.icons, 2);
    EXPECT_EQ(back.iconsShown, 0) << "their icons are used";
    for (CubeMovement_SC* b : level.blocks()) EXPECT_TRUE(b->IsPlaced()) << "settled, not held or falling";
    level.world().seconds(1);
    EXPECT_EQ(Dump(level.world()).blocks, placed) << "they stay where they came back";
    ASSERT_TRUE(level.world().find("ButtonClear")->activeSelf());

    level.world().seconds(11.5 - Time::time());
    ASSERT_TRUE(level.world().until([&] { return level.blocks().empty(); }, 3)) << "clear sent them home";
    Dumped cleared = Dump(level.world());
    EXPECT_TRUE(cleared.blocks.empty());
    EXPECT_EQ(cleared.iconsShown, 2);
    EXPECT_FALSE(level.world().find("ButtonClear")->activeSelf());
}

// Nothing comes back after a win (the next level starts with a full panel) or after going
// to the menu during a failed attempt's curtain and choosing the level again.
TEST(AttemptButtons, NothingIsCarriedAfterAWinOrTheMenu) {
    const LevelGrid hole = {"........", "........", "........", "P......G", "####.###", "########"};
    {
        SCOPED_TRACE("a win");
        BlockLevel::Setup s;
        s.grid = hole;
        s.blockList = "#,P_Square,P_Square,";
        s.levels = 2;
        s.touches = Touches().drag(0.3, IconSlot(0), {4, -1}).tap(1.5, {0, -3}).text;
        BlockLevel level(s);
        Ref<Object> penguin;
        ASSERT_TRUE(SceneReloaded(level.world(), penguin, 14));
        EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 2) << "won";
        Dumped next = Dump(level.world());
        EXPECT_TRUE(next.blocks.empty());
        EXPECT_EQ(next.iconsShown, next.icons);
        EXPECT_EQ(KeptBlocks::Count(1, 1), 0u);
    }
    {
        SCOPED_TRACE("the menu");
        BlockLevel::Setup s;
        s.grid = kFloor;
        s.touches = Touches().drag(0.3, IconSlot(0), {2, -1}).tap(1.5, {0, -3}).text;
        BlockLevel level(s);
        ASSERT_TRUE(level.world().until([] { return KeptBlocks::Count(1, 1) == 1; }, 6)) << "failed with the block kept";
        level.world().find("ButtonHome")->GetComponent<Button>()->Press();
        level.world().frames(2);
        ASSERT_EQ(level.world().scenes().activeSceneIndex(), 0);
        DataReader_SC::Instance()->SetSelectedWorld(1);
        DataReader_SC::Instance()->SetSelectedLevel(1);
        level.world().scenes().LoadNow(1);
        level.world().frames(3);
        Dumped again = Dump(level.world());
        EXPECT_TRUE(again.blocks.empty());
        EXPECT_EQ(again.iconsShown, 1);
    }
}

// Restart before the run sends every placed block home; during the run it ends the
// attempt at once: the curtain closes straight away and the level comes again within the
// curtain's time, the placed block kept as after a fail.
TEST(AttemptButtons, RestartEmptiesTheGridOrEndsTheRunAtOnce) {
    {
        SCOPED_TRACE("before the run");
        BlockLevel::Setup s;
        s.grid = kFloor;
        s.blockList = kTwoBlocks;
        s.touches = Touches().drag(0.3, IconSlot(1), {2, -1}).drag(1.0, IconSlot(0), {4, -1.2f}).text + Press(2.5, "ButtonRestart");
        BlockLevel level(s);
        level.world().seconds(2.4);
        ASSERT_EQ(Dump(level.world()).blocks.size(), 2u);
        ASSERT_TRUE(level.world().until([&] { return level.blocks().empty(); }, 3));
        EXPECT_TRUE(Dump(level.world()).blocks.empty());
        EXPECT_EQ(Dump(level.world()).iconsShown, 2);
        EXPECT_FALSE(level.world().get<Player_SC>() == nullptr);
    }
    {
        SCOPED_TRACE("during the run");
        BlockLevel::Setup s;
        s.grid = {"........", "........", "........", "P.......", "########", "########"};
        s.touches = Touches().drag(0.3, IconSlot(0), {6, -1}).tap(1.5, {0, -3}).text + Press(2.0, "ButtonRestart");
        BlockLevel level(s);
        Ref<Object> penguin = FindWithTag("Player");
        ASSERT_TRUE(level.world().until([&] { return Time::time() > 2.1; }, 3));
        double pressedAt = Time::realtime();
        EXPECT_LT(penguin->transform().position().x, 3) << "far from the wall it would meet";
        level.world().frames(1);
        EXPECT_FALSE(level.world().find("ButtonRestart")->activeSelf()) << "nothing to restart under the closing curtain";
        EXPECT_FALSE(level.world().find("ButtonFast")->activeSelf());
        EXPECT_TRUE(level.world().find("ButtonMute")->activeSelf());
        ASSERT_TRUE(SceneReloaded(level.world(), penguin, 3));
        EXPECT_LT(Time::realtime() - pressedAt, 2.0 + 0.2) << "within the curtain's two seconds";
        EXPECT_EQ(Dump(level.world()).blocks, (std::multimap<std::string, Vec2>{{"P_Square", {6, -3}}}));
        EXPECT_TRUE(level.world().find("ButtonRestart")->activeSelf()) << "the new attempt's";
    }
    {
        SCOPED_TRACE("the ending");
        TestWorld w({.world = 1, .level = 10});
        ASSERT_TRUE(w.started());
        w.seconds(1);
        EXPECT_FALSE(w.find("ButtonRestart")->activeSelf()) << "no attempt under the ending's pictures";
        EXPECT_TRUE(w.find("ButtonHome")->activeSelf());
    }
}

// Undo takes back the block let go last, and one more at each press: before the run, and
// after a fail, where the blocks kept from it come back in the order they were placed.
TEST(AttemptButtons, UndoTakesBackTheLastPlacedBlockAtEachPress) {
    struct Case {
        const char* name;
        bool fail;          // a wall ends a run first; the undo comes in the retry
        double firstPress;  // the second comes a second later
    };
    for (const Case& c : {Case{"before the run", false, 2.5}, Case{"after a fail", true, 11}}) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.grid = kFloor;
        s.blockList = kTwoBlocks;
        Touches t;
        t.drag(0.3, IconSlot(1), {2, -1}).drag(1.0, IconSlot(0), {4, -1.2f});
        if (c.fail) t.tap(2.2, {0, -3});
        s.touches = t.text + Press(c.firstPress, "ButtonUndo") + Press(c.firstPress + 1, "ButtonUndo");
        BlockLevel level(s);
        level.world().seconds(2.1);
        if (c.fail) {
            Ref<Object> penguin;
            ASSERT_TRUE(SceneReloaded(level.world(), penguin, 8)) << "the wall failed the run";
        }
        level.world().seconds(c.firstPress - 0.2 - Time::time());
        ASSERT_EQ(Dump(level.world()).blocks.size(), 2u);
        ASSERT_TRUE(level.world().find("ButtonUndo")->activeSelf()) << "blocks are out";
        level.world().seconds(0.9);
        EXPECT_EQ(Dump(level.world()).blocks, (std::multimap<std::string, Vec2>{{"P_Square", {2, -3}}})) << "the rectangle, placed last, went home";
        EXPECT_EQ(Dump(level.world()).iconsShown, 1);
        level.world().seconds(1);
        EXPECT_TRUE(Dump(level.world()).blocks.empty()) << "then the square";
        EXPECT_EQ(Dump(level.world()).iconsShown, 2);
        EXPECT_FALSE(level.world().find("ButtonUndo")->activeSelf()) << "nothing left to take back";
    }
}
