// Starting the run: which presses reach the penguin, StartGame's once-only effects, the
// game music on every load, and the idle cycle before the run.
#include "WalkerFixture.h"
#include "core/SingletonEventSystem_SC.h"
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace engine;

namespace {

const Grid kFlat = {"........", "........", "........", "........", "P......#", "########"};

// Counts the raises of the player-moved event.
class MoveCounter : public Behaviour {
public:
    static void Describe(Fields<MoveCounter>&) {}
    int raised = 0;
    void Count() { ++raised; }
};

MoveCounter* SubscribeCounter() {
    Object* o = SceneManager::current().CreateObject("MoveCounter");
    auto* counter = o->AddComponent<MoveCounter>();
    SingletonEventSystem_SC::Instance()->OnPlayerMove.subscribe(counter, &MoveCounter::Count);
    return counter;
}

// Presses on empty space and on a level block start nothing; the first press on the
// penguin starts the run and hides the grid panel; later presses change nothing.
TEST(RunStart, OnlyAPressOnThePenguinStartsTheRunOnce) {
    WalkerLevel level(kFlat, {},
                      "0.5 begin 3 -1 world\n0.6 end 3 -1 world\n"     // empty space
                      "0.8 begin 2 -5 world\n0.9 end 2 -5 world\n"     // a level block
                      "1.2 begin 0 -4 world\n1.3 end 0 -4 world\n"     // the penguin
                      "1.45 begin 0.4 -4 world\n1.5 end 0.4 -4 world\n"  // on it again
                      "1.55 begin 5 -2 world\n1.6 end 5 -2 world\n");
    MoveCounter* counter = SubscribeCounter();
    auto* manager = level.world().get<GameManager_SC>();
    ASSERT_NE(manager, nullptr);
    Object* gridPanel = level.world().find("GridPanel");
    ASSERT_NE(gridPanel, nullptr);
    level.world().seconds(1.1);
    EXPECT_FALSE(manager->runStarted());
    EXPECT_FALSE(level.probe().isPlay());
    EXPECT_TRUE(gridPanel->activeSelf());
    level.world().seconds(0.3);
    EXPECT_TRUE(manager->runStarted());
    EXPECT_TRUE(level.probe().isPlay());
    EXPECT_FALSE(gridPanel->activeSelf());
    EXPECT_FALSE(level.body().isKinematic());
    EXPECT_EQ(counter->raised, 1);
    double stepsTime = level.soundTime("Steps");
    level.world().seconds(0.3);  // the later presses, well within one pass of the clip
    EXPECT_EQ(counter->raised, 1);
    EXPECT_NEAR(level.soundTime("Steps"), stepsTime + 0.3, 0.02) << "the footsteps were not restarted";
}

// StartGame twice: one raise of the event, one start of the footsteps, "Move" shown.
TEST(RunStart, StartGameTwiceActsOnce) {
    WalkerLevel level(kFlat);
    MoveCounter* counter = SubscribeCounter();
    level.world().seconds(0.5);
    level.player()->StartGame();
    EXPECT_EQ(counter->raised, 1);
    EXPECT_TRUE(level.playing("Steps"));
    EXPECT_EQ(level.probe().lastAnimation(), "Move");
    EXPECT_TRUE(level.animator().GetBool("Move"));
    EXPECT_FALSE(level.animator().GetBool("Idle1"));
    level.world().seconds(0.5);
    double stepsTime = level.soundTime("Steps");
    level.player()->StartGame();
    EXPECT_EQ(counter->raised, 1);
    EXPECT_DOUBLE_EQ(level.soundTime("Steps"), stepsTime);
}

// The game music starts from its beginning on every load of the game scene.
TEST(RunStart, EveryLoadPlaysTheGameMusicFromItsStart) {
    WalkerLevel level(kFlat);
    level.world().seconds(2);
    EXPECT_TRUE(level.playing("MainSong"));
    EXPECT_NEAR(level.soundTime("MainSong"), 2, 0.1);
    Scenes::Load(1);
    level.world().frames(2);
    EXPECT_TRUE(level.playing("MainSong"));
    EXPECT_LT(level.soundTime("MainSong"), 0.1);
}

// Before the run: the first variation comes a whole number of seconds from 5 to 14 after
// the idle pose, "Idle2" and "Idle3" about as often, each with the cry; the run ends it.
TEST(RunStart, IdleCycleTimingAndChances) {
    std::map<std::string, int> seen;
    int cycles = 0;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        WalkerLevel level({"........", "........", "........", "........", "P.......", "########"}, {}, "",
                          {"--seed", std::to_string(seed)});
        std::string last = level.probe().lastAnimation();
        double idleSince = Time::time();  // the walker's first frame
        for (int frame = 0; frame < 60 * 100; ++frame) {
            level.world().frames(1);
            const std::string& now = level.probe().lastAnimation();
            if (now == last) continue;
            if (now == "Idle1") {
                idleSince = Time::time();
            } else {
                double waited = Time::time() - idleSince;
                double whole = std::round(waited);
                EXPECT_NEAR(waited, whole, 1.5 / 60) << now;
                EXPECT_GE(whole, 5);
                EXPECT_LE(whole, 14);
                EXPECT_TRUE(now == "Idle2" || now == "Idle3") << now;
                EXPECT_TRUE(level.playing("PenguinCry"));
                EXPECT_TRUE(level.animator().GetBool(now));
                ++seen[now];
                ++cycles;
            }
            last = now;
        }
        level.player()->StartGame();
        level.world().seconds(6);
        EXPECT_EQ(level.probe().lastAnimation(), "Move") << "no variation once the run has started";
    }
    EXPECT_GE(cycles, 40);
    EXPECT_GE(seen["Idle2"], cycles * 3 / 10);
    EXPECT_GE(seen["Idle3"], cycles * 3 / 10);
}

}  // namespace
