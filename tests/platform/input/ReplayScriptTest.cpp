// Replayed touches: lines that a driver adds while the replay runs come in time order, never
// held back behind a later line of the file.
#include "platform/input/Input.h"
#include "platform/input/ReplayScript.h"
#include "support/TestContext.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ReplayScript, AnAddedLineIsFedAtItsTimeBeforeALaterLineOfTheFile) {
    ReplayScript replay;
    ASSERT_TRUE(replay.parse("0.5 cancel 10 10\n100 begin 20 20\n", "taps.txt"));
    TestContext test("replay");  // input of its own
    replay.feed(0.5, nullptr);
    Input::BeginFrame();
    ReplayScript::Line added;
    added.time = 1.0;
    added.position = {30, 30, 0};
    replay.add(added);
    replay.feed(1.0, nullptr);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{30, 30}));
    EXPECT_FALSE(replay.finished()) << "the file's line at 100 s is still to come";
}

}  // namespace

namespace {

// Key lines beside the touches: pressed in the frame their down comes, held to their up, a
// name with a space read whole; while the pointer is the switch, a finger's press is
// Space and touches nothing, but the keys' own finger still touches.
TEST(ReplayScript, KeyLinesPressAndHoldKeysByTheirSdlNames) {
    ReplayScript replay;
    ASSERT_TRUE(replay.parse("1 keydown Left\n1 keydown Left Shift\n2 keyup Left\n2 begin 5 5\n3 keyup Left Shift\n", "keys.txt"));
    Input::Reset();
    replay.feed(1, nullptr);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Shift));
    Input::TakeKeyDown(Key::Left);
    EXPECT_FALSE(Input::GetKeyDown(Key::Left)) << "taken by an earlier reader";
    EXPECT_TRUE(Input::GetKey(Key::Left)) << "still held";
    Input::SetPointerIsSwitch(true);
    replay.feed(2, nullptr);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_EQ(Input::touchCount(), 0) << "the finger's press is the switch";
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    Input::Queue({InputEvent::Kind::TouchDown, Input::kKeyFinger, {7, 7}});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1) << "the keys' own finger";
    replay.feed(3, nullptr);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::Shift));
    Input::Reset();
}

TEST(ReplayScript, AFaultyKeyLineIsReportedWithItsNumber) {
    const std::pair<const char*, bool> cases[] = {
        {"1 keydown Return\n1.1 keyup Return\n", true},
        {"1 keydown Hyper\n", false},  // not a key the game reads
        {"1 keydown\n", false},        // no name
        {"x keyup Space\n", false},
    };
    for (auto [text, ok] : cases) EXPECT_EQ(ReplayScript().parse(text, "keys.txt"), ok) << text;
}

}  // namespace
