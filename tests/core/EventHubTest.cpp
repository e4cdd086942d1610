// The event hub: handlers in subscription order, unsubscribe by the latest equal entry,
// raises over a snapshot, and never a call to a destroyed subscriber.
#include "core/SingletonEventSystem_SC.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

// Stand-ins for the game's subscribers: draggable blocks and panel icons.
class Listener : public engine::Behaviour {
public:
    std::function<void()> once;  // run during the next call, then forgotten
    void record(const std::string& what) {
        g_calls.push_back(object().name() + "." + what);
        if (auto f = std::exchange(once, nullptr)) f();
    }
};
class Block : public Listener {
public:
    void DisableBlock() { record("DisableBlock"); }
    void Other() { record("Other"); }
};
class Icon : public Listener {
public:
    void DisableButtons() { record("DisableButtons"); }
};

std::string Fixture(bool persistentHub) {
    const std::string hub = std::string("{\"name\": \"EventSystem\", \"components\": [{\"type\": \"SingletonEventSystem_SC\", \"IsPersistent\": ") +
                            (persistentHub ? "true" : "false") + "}]}";
    return TestWorld::WriteFiles({{"scenes/MainMenu.json", "{\"name\": \"MainMenu\", \"objects\": [" + hub + "]}"},
                                  {"scenes/Game.json", "{\"name\": \"Game\", \"objects\": []}"}});
}

class EventHubTest : public ::testing::Test {
protected:
    explicit EventHubTest(bool persistentHub = false) : world({.assetRoot = Fixture(persistentHub)}) { g_calls.clear(); }
    void SetUp() override { ASSERT_NE(hub(), nullptr); }
    SingletonEventSystem_SC* hub() { return SingletonEventSystem_SC::Instance(); }
    template <class T> T* make(const std::string& name) { return world.scenes().CreateObject(name)->AddComponent<T>(); }
    Block* block(const std::string& name) {
        Block* b = make<Block>(name);
        hub()->OnPlayerMove.subscribe(b, &Block::DisableBlock);
        return b;
    }
    using Calls = std::vector<std::string>;
    Calls raise() {
        g_calls.clear();
        hub()->MovePlayer();
        return std::exchange(g_calls, {});
    }

    TestWorld world;
};

TEST_F(EventHubTest, RaisingWithoutSubscribersDoesNothing) {
    world.clearLog();
    EXPECT_EQ(raise(), Calls{});
    hub()->ResetLevel();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(world.lines().empty());
}

// N blocks and M icons, subscribed interleaved: one run start calls each once, in order.
TEST_F(EventHubTest, OneRaiseCallsEveryHandlerOnceInSubscriptionOrder) {
    block("b1");
    Icon* i1 = make<Icon>("i1");
    hub()->OnPlayerMove.subscribe(i1, &Icon::DisableButtons);
    block("b2");
    block("b3");
    Icon* i2 = make<Icon>("i2");
    hub()->OnPlayerMove.subscribe(i2, &Icon::DisableButtons);
    EXPECT_EQ(raise(), (Calls{"b1.DisableBlock", "i1.DisableButtons", "b2.DisableBlock", "b3.DisableBlock", "i2.DisableButtons"}));
    hub()->ResetLevel();
    EXPECT_TRUE(g_calls.empty()) << "nothing subscribes to OnResetLevel";
}

TEST_F(EventHubTest, UnsubscribeRemovesTheLatestEqualHandler) {
    Block* a = block("a");
    block("b");
    hub()->OnPlayerMove.subscribe(a, &Block::DisableBlock);
    EXPECT_EQ(raise(), (Calls{"a.DisableBlock", "b.DisableBlock", "a.DisableBlock"})) << "twice subscribed, twice called";

    hub()->OnPlayerMove.unsubscribe(a, &Block::DisableBlock);
    EXPECT_EQ(raise(), (Calls{"a.DisableBlock", "b.DisableBlock"})) << "the later entry went";
    hub()->OnPlayerMove.unsubscribe(a, &Block::Other);         // same subscriber, another operation: no entry
    hub()->OnResetLevel.unsubscribe(a, &Block::DisableBlock);  // another event's list: no entry
    EXPECT_EQ(raise(), (Calls{"a.DisableBlock", "b.DisableBlock"}));
    hub()->OnPlayerMove.unsubscribe(a, &Block::DisableBlock);
    EXPECT_EQ(raise(), (Calls{"b.DisableBlock"}));
    hub()->OnPlayerMove.unsubscribe(a, &Block::DisableBlock);  // none left: nothing happens
    EXPECT_EQ(raise(), (Calls{"b.DisableBlock"}));
}

// Destroyed this frame, destroyed in an earlier frame, or destroyed by an earlier handler
// of the same raise: never called.
TEST_F(EventHubTest, DestroyedSubscriberIsNeverCalled) {
    Block* early = block("early");
    Block* killer = block("killer");
    Block* now = block("now");
    Block* victim = block("victim");
    block("last");
    engine::Destroy(&early->object());
    world.frames(1);
    engine::Destroy(&now->object());
    killer->once = [victim] { engine::Destroy(&victim->object()); };
    EXPECT_EQ(raise(), (Calls{"killer.DisableBlock", "last.DisableBlock"}));
    world.frames(1);
    EXPECT_EQ(raise(), (Calls{"killer.DisableBlock", "last.DisableBlock"}));
}

// What a handler does to the lists shows in the next raise, not in the one under way.
TEST_F(EventHubTest, SubscribingDuringARaiseChangesOnlyTheNextRaise) {
    Block* a = block("a");
    Block* b = block("b");
    Block* c = make<Block>("c");
    a->once = [&] {
        hub()->OnPlayerMove.subscribe(c, &Block::DisableBlock);
        hub()->OnPlayerMove.unsubscribe(b, &Block::DisableBlock);
    };
    EXPECT_EQ(raise(), (Calls{"a.DisableBlock", "b.DisableBlock"}));
    EXPECT_EQ(raise(), (Calls{"a.DisableBlock", "c.DisableBlock"}));
}

class PersistentHubTest : public EventHubTest {
protected:
    PersistentHubTest() : EventHubTest(true) {}
};

// A hub that outlives the scene of its subscribers calls none of them.
TEST_F(PersistentHubTest, SubscribersOfAnEarlierSceneAreNeverCalled) {
    block("b1");
    block("b2");
    world.scenes().LoadNow(1);
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(raise(), Calls{});
    block("fresh");
    EXPECT_EQ(raise(), Calls{"fresh.DisableBlock"});
}

// The game's own data: the game scene holds a hub that goes with the scene.
TEST(EventHubData, GameSceneHubLivesAndDiesWithTheScene) {
    TestWorld world({.world = 1, .level = 1});
    ASSERT_TRUE(world.started());
    world.frames(2);
    ASSERT_EQ(engine::Scenes::ActiveName(), "Game");
    SingletonEventSystem_SC* hub = SingletonEventSystem_SC::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->object().persistent());
    world.scenes().RequestLoad(0);
    world.frames(1);
    EXPECT_EQ(SingletonEventSystem_SC::Instance(), nullptr);
}

}  // namespace
