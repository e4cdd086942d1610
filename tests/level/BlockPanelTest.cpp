// The block panel of the game scene: one icon per entry of the block list, sized by the
// block's height, each handing out its block on the first touch's first frame, all locked
// when the run starts.
#include "core/SingletonEventSystem_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives an empty string both when the icon has no PlayerItemImage_CS and when nothing is assigned
// to it, so a badly filled icon shows up as a wrong name in a comparison instead of a null
// dereference.
std::string AssignedName(Object* icon) {
    auto* image = icon->GetComponent<PlayerItemImage_CS>();
    return image && image->assigned() ? image->assigned()->name() : "";
}

// An icon without an Image and an Image without a sprite both give an empty string, which the last
// test relies on for an icon that was never dressed.
std::string SpriteName(Object* icon) {
    auto* image = icon->GetComponent<Image>();
    return image && image->sprite() ? image->sprite()->name() : "";
}

// Keeps the order and the duplicates of blocks(), so comparing with a one-element list also proves
// that no second block was handed out.
std::vector<std::string> BlockNames(const BlockLevel& level) {
    std::vector<std::string> out;
    for (auto* b : level.blocks()) out.push_back(b->object().name());
    return out;
}

// A player block template with only what the panel reads, at a chosen box height.
std::string SizedTemplate(const std::string& name, float height) {
    // The name doubles as the tag, and the height goes into the y of the box size; std::to_string
    // writes 2.5 as 2.500000, which is still a valid JSON number. The box is disabled, so the size
    // has to be readable from a collider that is switched off.
    return R"({"name": ")" + name + R"(", "tag": ")" + name + R"(", "layer": 7, "components": [
      {"type": "BoxCollider", "enabled": false, "size": [1, )" + std::to_string(height) + R"(, 1]},
      {"type": "RigidBody", "isKinematic": true}, {"type": "MeshCollider", "sharedMesh": "meshes/square.obj"},
      {"type": "CubeMovement_SC"}]})";
}

}  // namespace

// The expected lists show how the panel is filled: entries are taken from the front of the list,
// and each new icon goes before the earlier ones. With "#,P_Square,P_Nothing,P_Rectangle," the
// icon that survives is P_Square, so the walk began at the front, yet two good entries come out
// reversed.
TEST(BlockPanel, OneIconPerEntryInReverseOrderDressedByItsKind) {
    struct Case {
        const char* list;
        std::vector<std::string> icons;  // the blocks of the panel's children, in sibling order
        // True only where an entry has no template; a list that ends at an empty or one-character
        // field ends without an error.
        bool error;
    };
    const Case cases[] = {
        {"#,P_Square,P_Rectangle,", {"P_Rectangle", "P_Square"}, false},
        {"#,P_Square,P_Square,", {"P_Square", "P_Square"}, false},
        {"#,P_TriangleLeft,P_BigTrapUpRight,P_SmallTrapUpLeft,", {"P_SmallTrapUpLeft", "P_BigTrapUpRight", "P_TriangleLeft"}, false},
        {"#,P_Square,P_Nothing,P_Rectangle,", {"P_Square"}, true},  // no template: the filling stops there
        {"#,P_Square,,P_Rectangle,", {"P_Square"}, false},          // an empty field ends the list
        {"#,P_Square,x,P_Rectangle,", {"P_Square"}, false},         // so does one character
        {"#P_Square,P_Rectangle,", {"P_Rectangle"}, false},         // field 0 is never offered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        BlockLevel::Setup s;
        s.blockList = c.list;
        BlockLevel level(s);
        auto icons = level.icons();
        std::vector<std::string> got;
        for (Object* icon : icons) got.push_back(AssignedName(icon));
        EXPECT_EQ(got, c.icons);
        // Dropping two characters removes the "P_" that every expected name here starts with. A
        // new case needs the same prefix, since substr(2) throws on a name shorter than two
        // characters.
        for (Object* icon : icons) EXPECT_EQ(SpriteName(icon), AssignedName(icon).substr(2)) << "the sprite named after the '_'";
        EXPECT_EQ(!level.world().errors().empty(), c.error);
        EXPECT_TRUE(level.blocks().empty()) << "no block before a touch";
    }
}

// The halves in the table pin the rounding to the nearest even number: 2.5 becomes 2 and stays
// medium, 1.5 becomes 2 as well, and 0.5 becomes 0, which matches no size. Rounding halves upwards
// would turn these into 3, 2 and 1 and break the first and last of them.
TEST(BlockPanel, IconSizeFollowsTheRoundedBoxHeight) {
    struct Case {
        float height;
        const char* icon;  // the template of P_Square's icon; P_Rectangle before it is 3 high
    };
    const Case cases[] = {
        {1, "IconSmall"}, {2, "IconMedium"}, {3, "IconLarge"}, {2.5f, "IconMedium"}, {1.5f, "IconMedium"},
        {0.5f, "IconLarge"},  // rounds to 0: the size of the entry before it
        {3.4f, "IconLarge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        BlockLevel::Setup s;
        // P_Rectangle comes first so that a known size, large, is already set when P_Square is
        // measured. Being the later entry, P_Square then sits at index 0.
        s.blockList = "#,P_Rectangle,P_Square,";
        s.assetRoot = TestWorld::WriteFiles({{"templates/P_Square.json", SizedTemplate("P_Square", c.height)},
                                             {"templates/P_Rectangle.json", SizedTemplate("P_Rectangle", 3)}});
        BlockLevel level(s);
        auto icons = level.icons();
        ASSERT_EQ(icons.size(), 2u);
        EXPECT_EQ(icons[0]->name(), c.icon);
        EXPECT_EQ(AssignedName(icons[0]), "P_Square");
        EXPECT_EQ(icons[1]->name(), "IconLarge");
        std::filesystem::remove_all(s.assetRoot);
    }
    // As the first entry there is no size to keep: the filling stops before any icon.
    BlockLevel::Setup s;
    // The order is swapped here: P_Square is measured first, rounds to 0 and has no earlier size
    // to fall back on. P_Rectangle after it gets no icon either, because the filling has ended.
    s.blockList = "#,P_Square,P_Rectangle,";
    s.assetRoot = TestWorld::WriteFiles({{"templates/P_Square.json", SizedTemplate("P_Square", 0.5f)}});
    BlockLevel level(s);
    EXPECT_TRUE(level.icons().empty());
    EXPECT_EQ(level.world().errors().size(), 1u);
    std::filesystem::remove_all(s.assetRoot);
}

TEST(BlockPanel, ATouchThatBeginsOnAnIconHandsOutOneBlock) {
    // Children: TriangleLeft (slot 0), Rectangle (slot 1), Square (slot 2).
    BlockLevel::Setup s;
    s.blockList = "#,P_Square,P_Rectangle,P_TriangleLeft,";
    s.touches = Touches()
                    .begin(0.3, IconSlot(2))
                    .move(0.4, IconSlot(0))  // the same finger over the other icons
                    .move(0.5, IconSlot(1))
                    .text;
    BlockLevel level(s);
    for (int i = 0; i < 3; ++i) {
        Vec3 p = level.icons()[size_t(i)]->transform().position();
        EXPECT_NEAR(p.x, IconSlot(i).x, 1e-4f) << "the layout puts icon " << i << " in its cell";
        EXPECT_NEAR(p.y, IconSlot(i).y, 1e-4f) << "the layout puts icon " << i << " in its cell";
    }
    level.world().seconds(0.32);
    EXPECT_EQ(BlockNames(level), std::vector<std::string>{"P_Square"});
    level.world().seconds(0.3);
    EXPECT_EQ(BlockNames(level), std::vector<std::string>{"P_Square"}) << "only the first frame of a touch counts";
    auto icons = level.icons();
    EXPECT_TRUE(icons[0]->activeSelf());
    EXPECT_TRUE(icons[1]->activeSelf());
    EXPECT_FALSE(icons[2]->activeSelf()) << "the icon hides while its block is out";
    auto r = BlockLevel::probe(level.block()).returnPos();
    EXPECT_FLOAT_EQ(r.x, IconSlot(2).x);
    EXPECT_FLOAT_EQ(r.y, IconSlot(2).y);
    EXPECT_FLOAT_EQ(r.z, -1);
}

TEST(BlockPanel, OverlappingIconsBothHandOut) {
    BlockLevel::Setup s;
    s.blockList = "#,P_Square,P_Rectangle,";
    s.touches = Touches().begin(0.3, IconSlot(0) + Vec2{0.2f, 0}).text;
    BlockLevel level(s);
    level.panel()->GetComponent<GridLayout>()->setEnabled(false);
    Object* second = level.icons()[1];
    second->transform().setPosition(level.icons()[0]->transform().position() + Vec3{0.4f, 0, 0});
    level.world().seconds(0.35);
    EXPECT_EQ(level.blocks().size(), 2u);
    for (Object* icon : level.icons()) EXPECT_FALSE(icon->activeSelf());
}

TEST(BlockPanel, OnlyTheFirstTouchCounts) {
    BlockLevel::Setup s;
    s.blockList = "#,P_Square,";
    s.touches = Touches().begin(0.3, {3, -1}).begin(0.4, IconSlot(0), 1).end(0.5, IconSlot(0), 1).end(0.6, {3, -1}).text;
    BlockLevel level(s);
    level.world().seconds(0.8);
    EXPECT_TRUE(level.blocks().empty());
    EXPECT_TRUE(level.icons()[0]->activeSelf());
}

TEST(BlockPanel, TheRunStartLocksEveryIconShownOrHidden) {
    // Slot 0's block is held when the run starts and then sent back over the right edge;
    // its icon shows again, locked like the others.
    BlockLevel::Setup s;
    s.blockList = "#,P_Square,P_Rectangle,P_Square,";
    s.touches = Touches()
                    .begin(0.3, IconSlot(0))
                    .move(0.4, {7.5f, -2})
                    .end(0.6, {7.5f, -2})
                    .tap(2.0, IconSlot(0))
                    .tap(2.2, IconSlot(1))
                    .text;
    BlockLevel level(s);
    level.world().seconds(0.5);
    ASSERT_EQ(level.blocks().size(), 1u);
    SingletonEventSystem_SC::Instance()->MovePlayer();
    EXPECT_EQ(level.world().count("working"), 3) << "once per icon";
    for (Object* icon : level.icons()) EXPECT_FALSE(icon->GetComponent<PlayerItemImage_CS>()->canMove());
    ASSERT_TRUE(level.world().until([&] { return level.blocks().empty(); }, 2)) << "the block went home";
    EXPECT_TRUE(level.icons()[0]->activeSelf());
    level.world().seconds(0.6);
    EXPECT_TRUE(level.blocks().empty()) << "no icon hands out a block after the run started";
}

TEST(BlockPanel, AMouseAloneHandsOutNothing) {
    BlockLevel::Setup s;
    s.blockList = "#,P_Square,";
    s.extraArgs = {"--no-mouse-touch"};
    BlockLevel level(s);
    Vec3 p = Camera::main()->WorldToScreenPoint({IconSlot(0).x, IconSlot(0).y, 0});
    Input::Queue({InputEvent::Kind::MouseMove, 0, {p.x, p.y}});
    Input::Queue({InputEvent::Kind::MouseDown, 0, {p.x, p.y}});
    level.world().frames(3);
    ASSERT_TRUE(Input::GetMouseButton(0)) << "the press arrived";
    Input::Queue({InputEvent::Kind::MouseUp, 0, {p.x, p.y}});
    level.world().frames(3);
    EXPECT_TRUE(level.blocks().empty());
    EXPECT_TRUE(level.icons()[0]->activeSelf());
}

TEST(BlockPanel, ResetPlayerPanelOnlyListsTheIcons) {
    BlockLevel::Setup s;
    s.blockList = "#,P_Square,P_BigTrapUpLeft,";
    BlockLevel level(s);
    level.panel()->GetComponent<PlayerBlocksBuilder>()->ResetPlayerPanel();
    EXPECT_EQ(level.world().count("IconMedium removed"), 1);
    EXPECT_EQ(level.world().count("IconSmall removed"), 1);
    level.world().frames(1);
    EXPECT_EQ(level.icons().size(), 2u);
}

// A block name without '_' names no sprite: its icon is made and hands out its block with
// the icon template's own look, and the filling stops after it.
TEST(BlockPanel, ANameWithoutAnUnderscoreEndsTheFillingAfterItsIcon) {
    const char* scene = R"({"name": "Game", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [5.25, -2.5, -10],
       "components": [{"type": "Camera", "orthographicSize": 3.8, "minimumWidth": 13.5}]},
      {"name": "EventSystem", "components": [{"type": "SingletonEventSystem_SC"}]},
      {"name": "BlockPanel", "position": [10.05, -2.5, 0], "components": [
        {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "size": [3.4, 7.2]},
        {"type": "GridLayout", "cellSize": [1.5, 1.5], "spacing": [0.15, 0.15], "columns": 2, "padding": 0.2},
        {"type": "PlayerBlocksBuilder", "playerBlockSmall": "IconSmall", "playerBlockMedium": "IconMedium",
         "playerBlockLarge": "IconLarge", "playerBlocksArray": ["Plain", "P_Square"]}]}]})";
    BlockLevel::Setup s;
    s.blockList = "#,Plain,P_Square,";
    s.touches = Touches().begin(0.3, IconSlot(0)).text;
    s.assetRoot = TestWorld::WriteFiles({{"scenes/Game.json", scene}, {"templates/Plain.json", SizedTemplate("Plain", 1)}});
    BlockLevel level(s);
    auto icons = level.icons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(AssignedName(icons[0]), "Plain");
    EXPECT_EQ(SpriteName(icons[0]), "");
    EXPECT_EQ(level.world().errors().size(), 1u);
    level.world().seconds(0.35);
    EXPECT_EQ(BlockNames(level), std::vector<std::string>{"Plain"});
    std::filesystem::remove_all(s.assetRoot);
}
