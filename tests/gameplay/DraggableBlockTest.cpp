// Draggable blocks through the real input path: taken from the panel, dragged, released,
// snapped, dropped at 5 units a second, settled, sent home, locked at the run start, and
// walked on by the penguin.
#include "audio/Sc_SoundManager.h"
#include "core/SingletonEventSystem_SC.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFallPerTenth = 0.5f;  // 5 units a second over 0.1 s
const Vec2 kIcon = IconSlot(0);

bool Held(const CubeMovement_SC* b) { return BlockLevel::probe(b).moveAllowed(); }
bool Settled(const CubeMovement_SC* b) { return BlockLevel::probe(b).isLanded() && !BlockLevel::probe(b).velocityChecker(); }
float Tilt(const CubeMovement_SC* b) { return Angle(Quat{}, b->transform().rotation()); }

bool Playing(const std::string& sound) {
    for (auto& s : Sc_SoundManager::Instance()->SoundsArray)
        if (s.Name == sound && s.Source) return s.Source->isPlaying();
    return false;
}

// Steps until the block of that kind is let go (the frame of the release) and returns it.
CubeMovement_SC* StepToRelease(BlockLevel& level, const std::string& kind = "P_Square", double within = 2) {
    bool ok = level.world().until([&] { return level.block(kind) && !Held(level.block(kind)); }, within);
    return ok ? level.block(kind) : nullptr;
}

// Steps until the block of that kind has gone home: it is gone and its icon (the first)
// shows again. `lowestY` gets the lowest height it had on its way.
bool StepUntilHome(BlockLevel& level, float* lowestY = nullptr, const std::string& kind = "P_Square", double within = 6) {
    float lowest = 1e9f;
    bool gone = level.world().until([&] {
        CubeMovement_SC* b = level.block(kind);
        if (b) lowest = std::min(lowest, BlockLevel::at(b).y);
        return !b;
    }, within);
    if (lowestY) *lowestY = lowest;
    return gone && level.icons()[0]->activeSelf();
}

Object* GoalItem() { return FindWithTag("ItemPlayer"); }

}  // namespace

// Every kind: touch its icon, drag it above its cell, lift; it snaps, falls at 5 units a
// second, lands on what is below, settles upright, and the penguin, once tapped, walks on
// it (its tag is logged as the surface) to the goal item. The square and the rectangle fill
// a hole of a floor one and two cells wide.
TEST(DraggableBlock, EveryKindDropsSettlesAndCarriesThePenguinToTheGoal) {
    struct Case {
        const char* kind;
        LevelGrid grid;
        Vec2 release;  // one or two rows above where it comes to rest
        Vec2 rest;
        Vec2 penguin;
    };
    const LevelGrid hole1 = {"........", "........", "........", "P......G", "####.###", "########"};
    const LevelGrid hole2 = {"........", "........", "........", "P......G", "###..###", "########"};
    const LevelGrid step1 = {"........", "........", "........", ".......G", "P...####", "########"};
    const LevelGrid step2 = {"........", "........", ".......G", ".....###", "P....###", "########"};
    const LevelGrid ledge1 = {"........", "........", "........", "P.......", "##.....G", "########"};
    const LevelGrid ledge2 = {"........", "........", "P.......", "##......", "##.....G", "########"};
    const Case cases[] = {
        {"P_Square", hole1, {4, -3}, {4, -4}, {0, -3}},
        {"P_Rectangle", hole2, {3, -3}, {3, -4}, {0, -3}},
        {"P_TriangleLeft", step1, {3, -3}, {3, -4}, {0, -4}},
        {"P_SmallTrapUpLeft", step1, {2, -3}, {2, -4}, {0, -4}},
        {"P_BigTrapUpLeft", step2, {2, -3}, {2, -4}, {0, -4}},
        {"P_TriangleRight", ledge1, {2, -3}, {2, -4}, {0, -3}},
        {"P_SmallTrapUpRight", ledge1, {2, -3}, {2, -4}, {0, -3}},
        {"P_BigTrapUpRight", ledge2, {2, -2}, {2, -4}, {0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BlockLevel::Setup s;
        s.grid = c.grid;
        s.blockList = std::string("#,") + c.kind + ",";
        s.touches = Touches().drag(0.3, kIcon, c.release).tap(1.8, c.penguin).text;
        BlockLevel level(s);
        level.world().seconds(0.32);
        ASSERT_NE(level.block(), nullptr);
        EXPECT_TRUE(Playing("Pick"));
        CubeMovement_SC* block = StepToRelease(level, c.kind);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(Playing("Release"));
        Vec3 snapped = BlockLevel::at(block);
        EXPECT_EQ(snapped, (Vec3{c.release.x, c.release.y, 0})) << "snapped to its cell";
        level.world().seconds(0.1);
        EXPECT_NEAR(BlockLevel::at(block).y, snapped.y - kFallPerTenth, 0.02f) << "5 units a second";
        ASSERT_TRUE(level.world().until([&] { return Settled(block); }, 1.5));
        Vec3 rest = BlockLevel::at(block);
        EXPECT_NEAR(rest.x, c.rest.x, 0.02f);
        EXPECT_NEAR(rest.y, c.rest.y, 0.02f) << "on the block below";
        EXPECT_NEAR(rest.z, 0, 0.05f);
        EXPECT_LT(Tilt(block), 0.5f) << "upright";

        float goalY = GoalItem()->transform().position().y;
        ASSERT_TRUE(level.world().until([&] { return GoalItem() && GoalItem()->transform().position().y > goalY + 1; }, 12))
            << "the penguin never reached the goal item";
        EXPECT_TRUE(level.world().logged(c.kind)) << "walked on it";
        EXPECT_NEAR(BlockLevel::at(block).x, c.rest.x, 0.05f) << "the walk did not shove it";
        EXPECT_NEAR(BlockLevel::at(block).z, 0, 0.05f);
    }
}

// The release rules: where a released block snaps, and when it goes home instead.
TEST(DraggableBlock, ReleaseSnapsInsideTheAreaOrSendsTheBlockHome) {
    enum class Then { Snaps, Stays, Returns };
    enum class Extra { None, TriggerAtRelease, Tip25, Tip15, TriangleBelow };
    struct Case {
        const char* name;
        Vec2 release;
        Then then;
        Vec2 cell;  // where it snaps
        Extra extra = Extra::None;
    };
    // The penguin at (7, -4), the goal item at (5, -4).
    const LevelGrid grid = {"........", "........", "........", "........", ".....G.P", "########"};
    const Case cases[] = {
        {"(3.4, -2.6)", {3.4f, -2.6f}, Then::Snaps, {3, -3}},
        {"x 7.5 rounds to 8", {7.5f, -2}, Then::Returns, {}},
        {"x 6.5 rounds to 6", {6.5f, -2}, Then::Snaps, {6, -2}},
        {"x -0.5 rounds to 0", {-0.5f, -2}, Then::Snaps, {0, -2}},
        {"y -5.5 rounds to -6", {2, -5.5f}, Then::Returns, {}},
        {"y -4.5 rounds to -4", {2, -4.5f}, Then::Snaps, {2, -4}},
        {"in a trigger overlap", {2, -2}, Then::Returns, {}, Extra::TriggerAtRelease},
        {"settles tipped by 25 degrees", {3, -3}, Then::Returns, {}, Extra::Tip25},
        {"settles tipped by 15 degrees", {3, -3}, Then::Stays, {3, -4}, Extra::Tip15},
        {"comes down on a slope and tips", {3, -2}, Then::Returns, {}, Extra::TriangleBelow},
        {"comes down on the penguin", {7, -1}, Then::Returns, {}},
        {"comes down beside the penguin", {6, -3}, Then::Stays, {6, -4}},
        {"comes down on the goal item", {5, -2}, Then::Returns, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.grid = grid;
        s.touches = Touches().drag(0.3, kIcon, c.release).text;
        BlockLevel level(s);
        if (c.extra == Extra::TriggerAtRelease) {
            Object* zone = SceneManager::current().CreateObject("Zone");
            zone->setTag("Zone");
            zone->transform().setPosition({2, -2, -1});
            auto* box = zone->AddComponent<BoxCollider>();
            box->setTrigger(true);
            box->setSize({1, 1, 3});
        }
        if (c.extra == Extra::TriangleBelow)
            Instantiate(Assets::Get<Template>("P_TriangleLeft"), Vec3{3, -4, 0}, Quat{});
        CubeMovement_SC* block = StepToRelease(level);
        ASSERT_NE(block, nullptr);
        if (c.then == Then::Snaps) {
            EXPECT_EQ(BlockLevel::at(block), (Vec3{c.cell.x, c.cell.y, 0}));
            EXPECT_EQ(BlockLevel::probe(block).snapPos(), (Vec3{c.cell.x, c.cell.y, 0}));
            EXPECT_FALSE(BlockLevel::probe(block).isReturning());
            continue;
        }
        if (c.extra == Extra::Tip25 || c.extra == Extra::Tip15) {
            auto* rb = block->object().GetComponent<RigidBody>();
            ASSERT_TRUE(level.world().until([&] { return !rb->freezeRotation(); }, 1)) << "the landing contact";
            block->transform().setRotation(Quat::euler(0, 0, c.extra == Extra::Tip25 ? 25.0f : 15.0f));
            rb->setFreezeRotation(true);
        }
        if (c.then == Then::Stays) {
            ASSERT_TRUE(level.world().until([&] { return Settled(block); }, 1.5));
            level.world().seconds(0.5);
            ASSERT_EQ(level.block(), block);
            EXPECT_NEAR(BlockLevel::at(block).x, c.cell.x, 0.02f);
            EXPECT_NEAR(BlockLevel::at(block).y, c.cell.y, 0.02f);
            EXPECT_LT(Tilt(block), 0.5f) << "set upright";
            EXPECT_FALSE(level.icons()[0]->activeSelf());
            continue;
        }
        EXPECT_TRUE(StepUntilHome(level));
    }
}

// After the run starts no touch picks a block up; a block held at that moment follows the
// finger until it lifts, then drops as usual. A stationary finger leaves it where it is.
TEST(DraggableBlock, TheRunStartLocksBlocksButNotTheOneHeld) {
    BlockLevel::Setup s;
    s.touches = Touches()
                    .begin(0.3, kIcon)
                    .move(0.4, {2, -2})
                    .move(0.7, {3, -2})
                    .end(0.9, {3, -2})
                    .begin(2.0, {3, -4})  // on the placed block
                    .move(2.1, {5, -1})
                    .end(2.2, {5, -1})
                    .text;
    BlockLevel level(s);
    level.world().seconds(0.55);
    CubeMovement_SC* block = level.block();
    ASSERT_NE(block, nullptr);
    Vec3 still = BlockLevel::at(block);
    level.world().seconds(0.05);
    EXPECT_EQ(BlockLevel::at(block), still) << "a stationary finger";
    SingletonEventSystem_SC::Instance()->MovePlayer();
    EXPECT_FALSE(BlockLevel::probe(block).canPlayerMoveBlock());
    level.world().seconds(0.15);
    EXPECT_NEAR(BlockLevel::at(block).x, 3, 1e-3f) << "still follows the finger";
    EXPECT_NEAR(BlockLevel::at(block).z, -2, 1e-3f) << "a unit nearer the camera than at its icon";
    ASSERT_EQ(StepToRelease(level), block);
    EXPECT_EQ(BlockLevel::at(block), (Vec3{3, -2, 0}));
    ASSERT_TRUE(level.world().until([&] { return Settled(block); }, 1.5));
    Vec3 placed = BlockLevel::at(block);
    level.world().seconds(1.5);
    EXPECT_FALSE(Held(block)) << "the touch on it picked nothing up";
    EXPECT_NEAR(BlockLevel::at(block).x, placed.x, 1e-3f);
    EXPECT_NEAR(BlockLevel::at(block).y, placed.y, 1e-3f);
}

// Picking a block up within half a second of its landing contact: a square's settling
// still runs while it is held, so its next fall is its body's own; a triangle's settling is
// cancelled, so it falls at 5 units a second again.
TEST(DraggableBlock, PickingUpWhileSettling) {
    struct Case {
        const char* kind;
        bool settlesWhileHeld;
    };
    const Case cases[] = {{"P_Square", true}, {"P_TriangleLeft", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BlockLevel::Setup s;
        s.blockList = std::string("#,") + c.kind + ",";
        // Released at (3, -3) about 0.6 s in, it touches the floor 0.2 s later.
        // Touched inside the triangle's half of the cell, too.
        s.touches = Touches().drag(0.3, kIcon, {3, -3}).begin(0.95, {3.2f, -4.2f}).move(1.6, {5, -2}).end(1.7, {5, -2}).text;
        BlockLevel level(s);
        CubeMovement_SC* block = StepToRelease(level, c.kind);
        ASSERT_NE(block, nullptr);
        auto* rb = block->object().GetComponent<RigidBody>();
        ASSERT_TRUE(level.world().until([&] { return !rb->freezeRotation(); }, 1)) << "the landing contact";
        double contactAt = Time::time();
        ASSERT_TRUE(level.world().until([&] { return Held(block); }, 0.4)) << "picked up again";
        EXPECT_LT(Time::time() - contactAt, 0.5);
        EXPECT_TRUE(Playing("Pick"));
        if (!c.settlesWhileHeld) { EXPECT_EQ(BlockLevel::probe(block).collisionMesh(), Assets::Get<Mesh>("meshes/cube.obj")); }
        level.world().seconds(contactAt + 0.55 - Time::time());
        ASSERT_TRUE(Held(block));
        EXPECT_EQ(BlockLevel::probe(block).isLanded(), c.settlesWhileHeld);
        EXPECT_EQ(BlockLevel::probe(block).velocityChecker(), !c.settlesWhileHeld);
        ASSERT_EQ(StepToRelease(level, c.kind), block);
        EXPECT_FALSE(BlockLevel::probe(block).isLanded()) << "the release clears it";
        float y0 = BlockLevel::at(block).y;
        level.world().seconds(0.1);
        float fell = y0 - BlockLevel::at(block).y;
        if (c.settlesWhileHeld) EXPECT_LT(fell, 0.2f) << "gravity from rest, not the forced speed";
        else EXPECT_NEAR(fell, kFallPerTenth, 0.02f);
    }
}

// No input loses a block: one let go over nothing falls out of the level, and then goes
// home to its icon instead of falling for ever.
TEST(DraggableBlock, ABlockThatFallsOutOfTheLevelGoesHome) {
    struct Case {
        const char* name;
        LevelGrid grid;
        Vec2 release;
    };
    const Case cases[] = {
        {"over a column with nothing below", {"........", "........", "........", "........", "P.......", "######.."}, {7, -2}},
        {"into a hole of the bottom row", {"........", "........", "........", "........", "P.......", "###.####"}, {3, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.grid = c.grid;
        s.touches = Touches().drag(0.3, kIcon, c.release).text;
        BlockLevel level(s);
        ASSERT_NE(StepToRelease(level), nullptr);
        float lowest = 0;
        EXPECT_TRUE(StepUntilHome(level, &lowest, "P_Square", 8));
        EXPECT_GT(lowest, CubeMovement_SC::kLostBelow - 1.5f) << "turned back soon after leaving the level";
    }
}

// With no touches at all, a mouse press on a placed block picks nothing up.
TEST(DraggableBlock, AMouseAloneMovesNoBlock) {
    BlockLevel::Setup s;
    s.extraArgs = {"--no-mouse-touch"};
    s.touches = Touches().drag(0.3, kIcon, {3, -3}).text;
    BlockLevel level(s);
    CubeMovement_SC* block = StepToRelease(level);
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(level.world().until([&] { return Settled(block); }, 1.5));
    Vec3 placed = BlockLevel::at(block);
    Camera* camera = Camera::main();
    Vec3 on = camera->WorldToScreenPoint(placed), away = camera->WorldToScreenPoint({5, -1, 0});
    Input::Queue({InputEvent::Kind::MouseMove, 0, {on.x, on.y}});
    Input::Queue({InputEvent::Kind::MouseDown, 0, {on.x, on.y}});
    level.world().frames(2);
    Input::Queue({InputEvent::Kind::MouseMove, 0, {away.x, away.y}});
    level.world().frames(2);
    Input::Queue({InputEvent::Kind::MouseUp, 0, {away.x, away.y}});
    level.world().frames(2);
    EXPECT_FALSE(Held(block));
    EXPECT_NEAR(BlockLevel::at(block).x, placed.x, 1e-3f);
    EXPECT_NEAR(BlockLevel::at(block).y, placed.y, 1e-3f);
}

// A level of two blocks solved by touches alone: a square fills a hole, a triangle climbs
// a step, the penguin is tapped and reaches the goal item.
TEST(DraggableBlock, ALevelSolvedEndToEnd) {
    BlockLevel::Setup s;
    s.grid = {"........", "........", ".......G", "P....###", "##.#####", "########"};
    s.blockList = "#,P_Square,P_TriangleLeft,";  // the triangle's icon is first
    s.touches = Touches().drag(0.3, IconSlot(1), {2, -2}).drag(1.0, IconSlot(0), {4, -2}).tap(2.4, {0, -3}).text;
    BlockLevel level(s);
    float goalY = GoalItem()->transform().position().y;
    ASSERT_TRUE(level.world().until([&] { return GoalItem() && GoalItem()->transform().position().y > goalY + 1; }, 14));
    EXPECT_TRUE(level.world().logged("P_Square"));
    EXPECT_TRUE(level.world().logged("P_TriangleLeft"));
}

// A return ends as soon as the block's rounded height is its icon's, wherever it is across
// (let go in the icon's row beyond the grid, it is gone in that frame); the icon shows
// again and hands out its block anew. (The panel's Returner volume is off here: it would
// put the block home at once.)
TEST(DraggableBlock, AReturnEndsAtTheIconsRow) {
    struct Case {
        const char* name;
        Vec2 release;
        bool goneAtRelease;
    };
    const Case cases[] = {{"let go in the icon's row", {7.5f, 0}, true}, {"let go three rows below", {7.5f, -3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.touches = Touches().drag(0.3, kIcon, c.release).drag(3.0, kIcon, {3, -2}).text;
        BlockLevel level(s);
        level.world().find("Returner")->GetComponent<BoxCollider>()->setEnabled(false);
        bool wasHeld = false;
        ASSERT_TRUE(level.world().until([&] {
            CubeMovement_SC* b = level.block();
            wasHeld = wasHeld || (b && Held(b));
            return wasHeld && (!b || !Held(b));
        }, 1));
        EXPECT_EQ(level.block() == nullptr, c.goneAtRelease);
        bool seenInIconRow = false;
        ASSERT_TRUE(level.world().until([&] {
            CubeMovement_SC* b = level.block();
            if (b) seenInIconRow = seenInIconRow || RoundHalfEven(BlockLevel::at(b).y) == RoundHalfEven(kIcon.y);
            return !b;
        }, 2));
        EXPECT_FALSE(seenInIconRow) << "gone in the frame it reached the row";
        EXPECT_TRUE(level.icons()[0]->activeSelf());
        ASSERT_TRUE(level.world().until([&] { return level.block() != nullptr; }, 3)) << "handed out anew";
    }
}

// Held over the panel, a block sits at its way home in every physics step without being
// sent home; dragged out again and let go, it snaps.
TEST(DraggableBlock, OverTheReturnerABlockWaitsAtHome) {
    BlockLevel::Setup s;
    s.touches = Touches().begin(0.3, kIcon).move(0.4, {10.5f, -4}).move(1.0, {3, -2}).end(1.1, {3, -2}).text;
    BlockLevel level(s);
    level.world().seconds(0.6);
    CubeMovement_SC* block = level.block();
    ASSERT_NE(block, nullptr);
    Vec3 at = BlockLevel::at(block);
    EXPECT_NEAR(at.x, kIcon.x, 1e-4f);
    EXPECT_NEAR(at.y, kIcon.y, 1e-4f);
    EXPECT_NEAR(at.z, -1, 1e-4f);
    EXPECT_EQ(BlockLevel::probe(block).collidingObj(), "Returner");
    EXPECT_FALSE(BlockLevel::probe(block).isReturning());
    EXPECT_TRUE(Held(block));
    ASSERT_EQ(StepToRelease(level), block);
    EXPECT_EQ(BlockLevel::at(block), (Vec3{3, -2, 0}));
    EXPECT_TRUE(BlockLevel::probe(block).collidingObj().empty());
}

// Whatever the finger does, the block ends placed in the level (landed, upright, inside the
// grid) or back at its icon.
TEST(DraggableBlock, NoInputLosesABlock) {
    struct Case {
        const char* name;
        std::string touches;
    };
    const Case cases[] = {
        {"let go inside a level block", Touches().drag(0.3, kIcon, {3, -5}).text},
        {"let go on the penguin", Touches().drag(0.3, kIcon, {0, -4}).text},
        {"let go on the goal item", Touches().drag(0.3, kIcon, {7, -4}).text},
        {"let go off the screen", Touches().drag(0.3, kIcon, {-3, 4}).text},
        {"the touch cancelled, then another one", Touches().begin(0.3, kIcon).move(0.4, {4, -1}).cancel(0.5, {4, -1})
                                                      .begin(1.0, {2, -1}).move(1.1, {5, -2}).end(1.2, {5, -2}).text},
        {"picked up and let go on another block", Touches().drag(0.3, kIcon, {4, -3}).drag(2.0, IconSlot(1), {5, -3})
                                                       .drag(3.5, {4, -4}, {5, -4}).text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel::Setup s;
        s.blockList = "#,P_Square,P_Square,";
        s.touches = c.touches;
        BlockLevel level(s);
        level.world().seconds(7);
        for (CubeMovement_SC* b : level.blocks()) {
            Vec3 p = BlockLevel::at(b);
            auto probe = BlockLevel::probe(b);
            EXPECT_TRUE(probe.isLanded() && !probe.isReturning() && !Held(b)) << "settled at " << p.x << ", " << p.y;
            EXPECT_LT(Tilt(b), 0.5f);
            EXPECT_TRUE(p.x > -0.6f && p.x < 7.6f && p.y > -5.6f && p.y < 0.6f) << "in the grid: " << p.x << ", " << p.y;
        }
        int shown = 0;
        for (Object* icon : level.icons()) shown += icon->activeSelf();
        EXPECT_EQ(shown + int(level.blocks().size()), 2) << "each block placed or its icon back";
    }
}
