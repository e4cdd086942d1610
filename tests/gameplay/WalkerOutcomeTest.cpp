// How a run ends, through the real input path and the real physics: a wall, a gap, the
// goal item; the fall check's grace; the scene loaded again on the same level.
#include "WalkerFixture.h"
#include "level/LevelBuilder_SC.h"
#include "story/StoryProbe.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

const char* kTap = "0.5 begin 0 -4 world\n0.6 end 0 -4 world\n";
constexpr double kFrame = 1.0 / 60;

// A folder whose goal item template is a kinematic ball of the given radius (the caller
// removes the folder).
std::string GoalItemTemplate(float radius) {
    return TestWorld::WriteFiles({{"templates/ItemPlayer.json",
        R"({ "name": "ItemPlayer", "tag": "ItemPlayer", "layer": 0,
             "components": [ { "type": "RigidBody", "isKinematic": true, "useGravity": false },
                             { "type": "SphereCollider", "radius": )" + std::to_string(radius) + " } ] }"}});
}

// The builder's copies sit on the cells of the level text.
void ExpectBuiltAsDrawn(const Grid& grid) {
    auto* builder = SceneManager::current().FindObjectsOfType<LevelBuilder_SC>().front();
    int count = 0;
    for (auto& block : builder->builtBlocks()) {
        ASSERT_TRUE(block);
        Vec3 p = block->transform().position();
        int c = int(std::lround(p.x)), r = int(std::lround(-p.y));
        ASSERT_TRUE(c >= 0 && c < 8 && r >= 0 && r < 6);
        EXPECT_EQ(p, (Vec3{float(c), -float(r), 0})) << block->name();
        char cell = grid[size_t(r)][c];
        EXPECT_EQ(block->name(), cell == '#' ? "CubeBase" : cell == 'P' ? "Penguin" : "ItemPlayer");
        ++count;
    }
    int drawn = 0;
    for (const char* row : grid)
        for (int c = 0; c < 8; ++c) drawn += row[c] != '.';
    EXPECT_EQ(count, drawn);
}

// A tap on the penguin, then a wall one cell high or a one-cell gap ends the run: it
// stops, turns blue all over, shows "Fail", and 3 s of real time later the level is built again.
TEST(WalkerOutcome, WallOrGapFailsAndTheLevelComesAgain) {
    struct Case {
        const char* name;
        Grid grid;
        float minX, maxX;  // where the fail stop finds the penguin
        bool ground;       // the latest down ray found ground (a wall), or not (a fall)
    };
    const Case cases[] = {
        {"wall", {"........", "........", "........", "........", "P...#...", "########"}, 2.9f, 3.2f, true},
        {"gap", {"........", "........", "........", "........", "P.......", "###.####"}, 2.3f, 2.7f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalkerLevel level(c.grid, {}, kTap);
        ASSERT_TRUE(level.world().until([&] { return level.probe().gameOver(); }, 8));
        double failedAt = Time::realtime();
        Vec3 p = level.position();
        EXPECT_GE(p.x, c.minX);
        EXPECT_LE(p.x, c.maxX);
        EXPECT_EQ(level.probe().bHitCube(), c.ground);
        EXPECT_TRUE(level.world().logged("CubeBase")) << "the tag under it";
        EXPECT_TRUE(level.body().isKinematic());
        EXPECT_TRUE(level.failColoured());
        EXPECT_TRUE(level.animator().GetBool("Fail"));
        EXPECT_FALSE(level.playing("Steps"));
        EXPECT_EQ(level.probe().speed(), 0.0f);
        level.world().frames(2);
        EXPECT_EQ(level.position(), p) << "it stays where it stopped";

        Ref<Object> old(&level.penguin());
        ASSERT_TRUE(level.world().until([&] { return !old; }, 4));
        EXPECT_NEAR(Time::realtime() - failedAt, 3.0, 2 * kFrame);
        level.world().frames(1);  // the builder's first frame
        ASSERT_NE(level.player(), nullptr);
        EXPECT_FALSE(level.probe().isPlay()) << "a new attempt waits for its tap";
        ExpectBuiltAsDrawn(c.grid);
    }
}

// A goal item (in a fixture template) on the floor: the contact stops the footsteps at
// once and shows "Victory" 0.05 s later, when the body also stops.
TEST(WalkerOutcome, GoalItemContactWins) {
    std::string root = GoalItemTemplate(0.35f);
    WalkerLevel level({"........", "........", "........", "........", "P.....G.", "########"}, {}, kTap, {}, root);
    ASSERT_TRUE(level.world().until([&] { return level.probe().isPlay(); }, 2));
    EXPECT_TRUE(level.playing("Steps"));
    ASSERT_TRUE(level.world().until([&] { return level.probe().gameOver(); }, 8));
    double touchedAt = Time::time();
    EXPECT_NEAR(level.position().x, 6 - 0.35f - 0.3f, 0.05f);
    EXPECT_FALSE(level.playing("Steps"));
    EXPECT_FALSE(level.animator().GetBool("Victory"));
    EXPECT_FALSE(level.body().isKinematic());
    ASSERT_TRUE(level.world().until([&] { return level.animator().GetBool("Victory"); }, 1));
    EXPECT_GE(Time::time() - touchedAt, 0.05 - 1e-6);
    EXPECT_LE(Time::time() - touchedAt, 0.05 + kFrame + 1e-6);
    EXPECT_TRUE(level.body().isKinematic());
    EXPECT_EQ(level.probe().lastAnimation(), "Move") << "Victory keeps the last switch's name";
    std::filesystem::remove_all(root);
}

// A small goal item floats over a gap, so the down ray finds nothing just before the contact:
// the fall check that comes due after the win changes nothing, and no reload follows.
TEST(WalkerOutcome, AWinOverAGapStaysAWin) {
    std::string root = GoalItemTemplate(0.2f);
    WalkerLevel level({"........", "........", "........", "........", "P....G..", "#####.##"}, {}, kTap, {}, root);
    bool missed = false;
    ASSERT_TRUE(level.world().until([&] {
        missed = missed || (level.probe().isPlay() && !level.probe().bHitCube());
        return level.probe().gameOver();
    }, 8));
    EXPECT_TRUE(missed) << "the fixture must leave a fall check pending at the contact";
    Ref<Object> penguin(&level.penguin());
    level.world().seconds(4);
    ASSERT_TRUE(penguin) << "no reload after a win";
    EXPECT_TRUE(level.animator().GetBool("Victory"));
    EXPECT_FALSE(level.animator().GetBool("Fail"));
    EXPECT_FALSE(level.failColoured());
    EXPECT_TRUE(level.body().isKinematic());
    std::filesystem::remove_all(root);
}

// No ground for a few frames (a seam) starts fall checks that end quietly when ground
// comes back within 0.15 s; longer, and the run fails 0.15 s after the first miss.
TEST(WalkerOutcome, FallCheckForgivesShortMisses) {
    struct Case {
        int framesWithoutGround;
        bool fails;
    };
    for (Case c : {Case{1, false}, Case{6, false}, Case{12, true}}) {
        SCOPED_TRACE(c.framesWithoutGround);
        WalkerLevel level({"........", "........", "........", "........", "P.......", "########"}, {}, kTap);
        ASSERT_TRUE(level.world().until([&] { return level.probe().isPlay(); }, 2));
        level.world().seconds(1);
        std::vector<Collider*> floor;
        for (auto* box : SceneManager::current().FindObjectsOfType<Collider>())
            if (box->object().CompareTag("CubeBase")) floor.push_back(box);
        for (auto* box : floor) box->setEnabled(false);
        double firstMiss = -1, failedAt = -1;
        for (int frame = 0; frame < 30; ++frame) {
            if (frame == c.framesWithoutGround)
                for (auto* box : floor) box->setEnabled(true);
            level.world().frames(1);
            if (firstMiss < 0 && !level.probe().bHitCube()) firstMiss = Time::time();
            if (failedAt < 0 && level.probe().gameOver()) failedAt = Time::time();
        }
        ASSERT_GE(firstMiss, 0);
        EXPECT_EQ(failedAt >= 0, c.fails);
        if (c.fails) {
            EXPECT_GE(failedAt - firstMiss, 0.15 - 1e-6);
            EXPECT_LE(failedAt - firstMiss, 0.15 + kFrame + 1e-6);
        }
    }
}

// A fall leaves a fall check pending from every frame without ground, and a restart can
// come while one is pending: the attempt still fails once, so the curtain closes once and
// is shut when the level is built again (a second close would start it over from halfway).
TEST(WalkerOutcome, AFailedAttemptFailsOnce) {
    struct Case {
        const char* name;
        bool restartOverTheGap;  // the restart button's end of the attempt at the first miss
        double closedAfter;      // real seconds from the fail to the shut curtain
    };
    // A restart shuts the curtain in a quarter second.
    for (Case c : {Case{"fall", false, 3.0}, Case{"restart over a gap", true, 0.25}}) {
        SCOPED_TRACE(c.name);
        WalkerLevel level({"........", "........", "........", "........", "P.......", "###.####"}, {}, kTap);
        ASSERT_TRUE(level.world().until([&] { return level.probe().isPlay() && !level.probe().bHitCube(); }, 8));
        if (c.restartOverTheGap) {
            ASSERT_TRUE(level.player()->EndAttempt());
        }
        ASSERT_TRUE(level.world().until([&] { return level.probe().gameOver(); }, 1));
        double failedAt = Time::realtime();
        StoryProbe story(level.world());
        Ref<RectTransform> left(story.rect(6, 0)), right(story.rect(6, 1));  // the curtain's halves
        ASSERT_TRUE(left && right);
        Ref<Object> old(&level.penguin());
        Vec2 leftAtReload, rightAtReload;
        double shutAt = -1;
        ASSERT_TRUE(level.world().until([&] {
            if (!old) return true;
            leftAtReload = left->pivot(), rightAtReload = right->pivot();
            if (shutAt < 0 && leftAtReload == Vec2{0, 0.5f} && rightAtReload == Vec2{1, 0.5f}) shutAt = Time::realtime();
            return false;
        }, 5));
        EXPECT_EQ(leftAtReload, (Vec2{0, 0.5f})) << "the curtain is shut before the level comes again";
        EXPECT_EQ(rightAtReload, (Vec2{1, 0.5f}));
        EXPECT_NEAR(shutAt - failedAt, c.closedAfter, 2 * kFrame);
        level.world().seconds(4);
        ASSERT_NE(level.player(), nullptr);
        EXPECT_FALSE(level.probe().gameOver()) << "the new attempt is not failed by the old one";
    }
}

}  // namespace
