// The walker on every kind of ground through the real physics: the pace on a row of
// level blocks, each row of the surface table at the block that calls it, climbs onto a
// step and descents from a ledge with no false wall or fall, and repeatable runs.
#include "WalkerFixture.h"
#include <cstring>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
const std::vector<std::string> kTags = {"CubeBase", "P_Square", "P_Rectangle", "P_TriangleLeft", "P_SmallTrapUpLeft",
                                        "P_BigTrapUpLeft", "P_TriangleRight", "P_SmallTrapUpRight", "P_BigTrapUpRight"};

// A steady pace with no run-up and no bobbing along a row of level blocks and their seams.
TEST(WalkerSurface, WalksAtASteadyPaceOnLevelBlocks) {
    WalkerLevel level({"........", "........", "........", "........", "P.......", "########"});
    level.world().seconds(0.5);
    float restY = level.position().y;
    EXPECT_NEAR(restY, -4.0f, 0.01f) << "stands on its cell";
    level.player()->StartGame();
    level.world().seconds(0.2);
    float x0 = level.position().x, lastX = x0;
    for (int frame = 0; frame < 240; ++frame) {
        level.world().frames(1);
        Vec3 p = level.position();
        ASSERT_GE(p.x, lastX) << "frame " << frame;
        ASSERT_NEAR(p.y, restY, 0.005f) << "frame " << frame;
        lastX = p.x;
    }
    float pace = (lastX - x0) / 4.0f;
    EXPECT_GE(pace, 1.0f);
    EXPECT_LE(pace, 1.5f);
    EXPECT_FALSE(level.probe().gameOver()) << "no seam is a wall or a fall";
    EXPECT_EQ(level.tagsLogged(kTags), std::vector<std::string>{"CubeBase"}) << "logged once, at the first block";
}

// Each player block kind, placed where the walker reaches it: its row of the surface table
// runs when the tag under the penguin changes to it, the delays switch later, and the
// penguin crosses it onto the ground beyond (a step up, or the floor below a ledge).
TEST(WalkerSurface, EachBlockKindRunsItsRowAndIsCrossed) {
    struct Case {
        const char* kind;
        Grid grid;
        Placed block;
        const char* animation;  // LastAnimation right after the tag appears
        bool steps;             // the footsteps play (restarted) or are stopped
        float xDown;
        float later;            // seconds after which a delay switches...
        const char* laterAnimation;  // ...to this; none when null
        float endY;             // the penguin's height on the ground beyond
    };
    const Grid flatHole1 = {"........", "........", "........", "........", "P.......", "###.####"};
    const Grid flatHole2 = {"........", "........", "........", "........", "P.......", "###..###"};
    const Grid step1 = {"........", "........", "........", "........", "P..#####", "########"};
    const Grid step1b = {"........", "........", "........", "........", "P...####", "########"};
    const Grid step2 = {"........", "........", "........", ".....###", "P....###", "########"};
    const Grid ledge1 = {"........", "........", "........", "P.......", "##......", "########"};
    const Grid ledge2 = {"........", "........", "P.......", "##......", "##......", "########"};
    const Case cases[] = {
        {"P_Square", flatHole1, {"P_Square", 3, 5}, "Move", true, 0.2f, 0, nullptr, -4},
        {"P_Rectangle", flatHole2, {"P_Rectangle", 3, 5}, "Move", true, 0.2f, 0, nullptr, -4},
        {"P_TriangleLeft", step1, {"P_TriangleLeft", 2, 4}, "GoingUp", true, 0.05f, 0.8f, "Move", -3},
        {"P_SmallTrapUpLeft", step1b, {"P_SmallTrapUpLeft", 2, 4}, "GoingUp", true, 0.1f, 0.8f, "Move", -3},
        {"P_BigTrapUpLeft", step2, {"P_BigTrapUpLeft", 2, 4}, "GoingUp", false, 0.05f, 0.8f, "Move", -2},
        {"P_TriangleRight", ledge1, {"P_TriangleRight", 2, 4}, "GoingDown", false, 0.05f, 0, nullptr, -4},
        {"P_SmallTrapUpRight", ledge1, {"P_SmallTrapUpRight", 2, 4}, "Move", false, 0.05f, 0.9f, "GoingDown", -4},
        {"P_BigTrapUpRight", ledge2, {"P_BigTrapUpRight", 2, 4}, "Move", false, 0.1f, 1.6f, "GoingDown", -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WalkerLevel level(c.grid, {c.block});
        level.world().seconds(0.3);
        level.player()->StartGame();
        float lastX = level.position().x;
        bool monotonic = true;
        auto stepWatching = [&](const std::function<bool()>& until, double seconds) {
            return level.world().until([&] {
                if (!level.player() || level.probe().gameOver()) return true;  // a fail shows below
                float x = level.position().x;
                monotonic = monotonic && x >= lastX - 1e-5f;
                lastX = x;
                return until();
            }, seconds);
        };
        ASSERT_TRUE(stepWatching([&] { return level.world().logged(c.kind); }, 6)) << "never stood on it";
        ASSERT_FALSE(level.probe().gameOver()) << "failed before the block at x " << level.position().x;
        double reachedAt = Time::time();
        EXPECT_EQ(level.probe().lastAnimation(), c.animation);
        EXPECT_EQ(level.playing("Steps"), c.steps);
        if (c.steps) { EXPECT_LT(level.soundTime("Steps"), 2 * kFrame) << "started again"; }
        EXPECT_FLOAT_EQ(level.probe().xDown(), c.xDown);
        if (c.laterAnimation) {
            ASSERT_TRUE(stepWatching([&] { return level.probe().lastAnimation() == c.laterAnimation; }, c.later + 0.5));
            EXPECT_NEAR(Time::time() - reachedAt, c.later, kFrame + 1e-6);
            if (std::string(c.laterAnimation) == "GoingDown") { EXPECT_FALSE(level.playing("Steps")); }
        }
        ASSERT_TRUE(stepWatching([&] { return level.position().x > 6 || level.probe().gameOver(); }, 10));
        EXPECT_FALSE(level.probe().gameOver()) << "a false wall or fall at x " << level.position().x;
        EXPECT_NEAR(level.position().y, c.endY, 0.02f) << "on the ground beyond";
        EXPECT_TRUE(monotonic) << "it never stepped back";
        EXPECT_EQ(level.tagsLogged(kTags), (std::vector<std::string>{"CubeBase", c.kind, "CubeBase"}));
    }
}

// The same taps give the same walk, bit for bit.
TEST(WalkerSurface, RunsRepeatBitForBit) {
    auto run = [] {
        WalkerLevel level({"........", "........", "........", "........", "P..#....", "########"},
                          {{"P_TriangleLeft", 2, 4}}, "0.5 begin 0 -4 world\n0.6 end 0 -4 world\n");
        std::vector<float> track;
        for (int frame = 0; frame < 300; ++frame) {
            level.world().frames(1);
            Vec3 p = level.position();
            Quat q = level.penguin().transform().rotation();
            track.insert(track.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return track;
    };
    std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

}  // namespace
