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
