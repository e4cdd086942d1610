// Where the hint's ghosts stand: for every bundled level, the resting place found for each
// block of its stored solution is where that block really settles when the solution is
// played through the panel, stacked blocks included.
#include "autoplay/LevelDriver.h"
#include "gameplay/SolutionLanding.h"
#include "level/StoredSolution.h"
#include "platform/base/Time.h"
#include "support/EveryLevel.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

class SolutionLandingOf : public testing::TestWithParam<LevelId> {};

TEST_P(SolutionLandingOf, EveryBlockRestsWherePlayingTheSolutionSettlesIt) {
    const LevelId id = GetParam();
    TestWorld world({.world = id.world, .level = id.level});
    ASSERT_TRUE(world.started());
    const auto solution = StoredSolution::Of(id.world, id.level, "test");
    ASSERT_TRUE(solution && !solution->blocks.empty());
    ASSERT_TRUE(world.until([&] { return engine::Time::frameCount() >= 3; }, 1));
    const std::vector<engine::Vec3> found = SolutionLanding::Rest(solution->blocks);

    LevelDriver driver;
    driver.Begin(solution->blocks, LevelDriver::Fast(), 30);
    world.until([&] { return driver.Frame(world.engine()) != LevelDriver::Outcome::Running; }, 60);
    ASSERT_EQ(driver.outcome(), LevelDriver::Outcome::Won) << driver.message();
    ASSERT_EQ(found.size(), driver.landings().size());
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE("block " + std::to_string(i + 1) + ", " + solution->blocks[i].kind);
        ASSERT_FALSE(driver.landings()[i].returned);
        // Within a tenth of a cell: a real stack sinks into its contacts a little (three
        // squares in a shaft, by 0.05).
        const engine::Vec3 settled = driver.landings()[i].restedAt;
        EXPECT_NEAR(found[i].x, settled.x, 0.1f);
        EXPECT_NEAR(found[i].y, settled.y, 0.1f);
        EXPECT_LT(found[i].y, solution->blocks[i].y + 0.05f) << "never above its release";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SolutionLandingOf, testing::ValuesIn(EveryLevel()), LevelName<testing::TestParamInfo<LevelId>>);

}  // namespace
