// The simulation context: what one context holds never shows in another, whether the two
// follow each other on one thread (one fixture after another, neither resetting anything)
// or run at once on two threads; an engine's context starts with the settings given where
// it is made, and bindings may end in any order.
#include "platform/base/Context.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "support/TestContext.h"
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

struct Setting {
    static constexpr bool kInherited = true;
    std::string value;
};
struct State {
    int value = 0;
};

TEST(Context, WhatOneFixtureSetsNeverReachesTheNext) {
    {
        TestContext first("first");
        Time::setTimeScale(0.25f);
        Time::BeginFrame(0.1f);
        Log::Info("heard by the first");
        first.context.slot<State>().value = 7;
        EXPECT_EQ(first.log.infos, std::vector<std::string>{"heard by the first"});
    }
    TestContext second("second");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(second.context.slot<State>().value, 0);
    Log::Info("heard by the second");
    EXPECT_EQ(second.log.infos, std::vector<std::string>{"heard by the second"});
}

TEST(Context, AChildTakesTheInheritedSlotsOnly) {
    Context parent;
    parent.slot<Setting>().value = "assets";
    parent.slot<State>().value = 3;
    Context child(parent);
    EXPECT_EQ(child.slot<Setting>().value, "assets");
    EXPECT_EQ(child.slot<State>().value, 0);
    child.slot<Setting>().value = "changed";
    EXPECT_EQ(parent.slot<Setting>().value, "assets") << "a copy, not a share";
}

TEST(Context, BindingsEndInAnyOrder) {
    Context& own = Context::current();
    Context a, b;
    auto first = std::make_unique<Context::Bind>(a);
    {
        Context::Bind second(b);
        EXPECT_EQ(&Context::current(), &b);
        first.reset();  // the first binding ends while the second is on
        EXPECT_EQ(&Context::current(), &b);
    }
    EXPECT_EQ(&Context::current(), &own) << "neither is left bound";
}

TEST(Context, TwoThreadsKeepTheirOwnClocksAndDraws) {
    auto run = [](float frame, std::vector<int>& draws, long& frames) {
        TestContext test("thread");
        Random::Seed(11);
        for (int i = 0; i < 1000; ++i) {
            Time::BeginFrame(frame);
            draws.push_back(Random::Range(0, 1000));
        }
        frames = Time::frameCount();
        EXPECT_NEAR(Time::time(), 1000 * frame, 1e-2);
    };
    std::vector<int> alone, left, right;
    long aloneFrames = 0, leftFrames = 0, rightFrames = 0;
    run(0.02f, alone, aloneFrames);
    std::thread a([&] { run(0.02f, left, leftFrames); });
    std::thread b([&] { run(0.05f, right, rightFrames); });
    a.join();
    b.join();
    EXPECT_EQ(left, alone);
    EXPECT_EQ(right, alone) << "the same seed draws the same, whatever draws beside it";
    EXPECT_EQ(leftFrames, 1000);
    EXPECT_EQ(rightFrames, 1000);
}

}  // namespace
