// The bundled levels and their solutions: the checker finds no fault, a tap alone wins no
// level, and every solution fits its level's block list and uses exactly its par.
#include "autoplay/LevelDriver.h"
#include "level/SolutionFile.h"
#include "level/DataReader_SC.h"
#include "level/LevelChecker.h"
#include "level/TextCut.h"
#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "support/EveryLevel.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

// Checks the shipped level texts and solution files against each other, then plays the levels
// without blocks. The data tests read the asset folder directly: the checker goes over the worlds,
// and each solution is compared with the block list cut from its level's text. The played test
// starts a world of its own for each level and drives it frame by frame until the run is decided.
const std::string kAssets = std::string(PENGUIN_SOURCE_DIR) + "/assets";

TEST(LevelDesign, TheCheckerFindsNoFaultInTheBundledWorlds) {
    std::ostringstream report;
    EXPECT_EQ(LevelChecker::CheckFolder(kAssets + "/worlds", report), 0) << report.str();
}

// The block list of level l of world w, as the panel reads it.
std::multiset<std::string> BlockList(const std::vector<std::string>& levels, int l) {
    std::multiset<std::string> names;
    std::vector<std::string> pieces = CutText(levels.at(static_cast<size_t>(l - 1)), '#');
    std::vector<std::string> fields = CutText(pieces.at(1), ',');
    // Field 0 is the empty text before the first comma, and a field shorter than two characters
    // ends the list. `#,P_Rectangle,P_Square,P_Square,` thus gives one rectangle and two squares;
    // repeats are kept because each is a separate block.
    for (size_t i = 1; i < fields.size() && fields[i].size() >= 2; ++i) names.insert(fields[i]);
    return names;
}

TEST(LevelDesign, EverySolutionFitsItsLevelUsesItsParAndIsItsOwn) {
    // Declared outside the world loop, so a solution is compared with those of earlier worlds as
    // well.
    std::set<std::multiset<std::string>> placements;
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        std::vector<LevelSolution> solutions;
        std::string error;
        ASSERT_TRUE(SolutionFile::Read(SolutionFile::PathOf(w, kAssets + "/solutions"), solutions, error)) << error;
        auto text = engine::Files::ReadText(kAssets + "/worlds/world" + std::to_string(w) + ".txt");
        ASSERT_TRUE(text);
        std::vector<std::string> levels = CutText(*text, '/');
        ASSERT_EQ(solutions.size(), 9u);
        for (int l = 1; l <= 9; ++l) {
            SCOPED_TRACE("level " + std::to_string(l));
            const LevelSolution* s = SolutionFile::Find(solutions, l);
            ASSERT_NE(s, nullptr);
            // `par` is optional and must be present before the next lines read its value.
            ASSERT_TRUE(s->par);
            EXPECT_EQ(static_cast<size_t>(*s->par), s->blocks.size());
            EXPECT_GE(*s->par, 1) << "a level needs at least one block";
            std::multiset<std::string> used, where;
            for (const BlockPlacement& b : s->blocks) {
                used.insert(b.kind);
                where.insert(b.kind + " " + std::to_string(b.x) + " " + std::to_string(b.y));
            }
            std::multiset<std::string> offered = BlockList(levels, l);
            // Both multisets are sorted, as `std::includes` requires, and repeats count: a
            // solution with two squares needs at least two on offer.
            EXPECT_TRUE(std::includes(offered.begin(), offered.end(), used.begin(), used.end()))
                << "the solution takes blocks the panel does not offer";
            // The set holds kind and cell of each block in sorted order, so listing the same
            // blocks in another order does not make a solution different.
            EXPECT_TRUE(placements.insert(where).second) << "another level has the same solution";
        }
    }
}

class TapAlone : public testing::TestWithParam<LevelId> {};

// With no block placed, the tap starts a run that ends without the goal item.
TEST_P(TapAlone, DoesNotWinTheLevel) {
    LevelId id = GetParam();
    TestWorld world({.world = id.world, .level = id.level});
    ASSERT_TRUE(world.started());
    ASSERT_TRUE(world.until([&] { return engine::Time::frameCount() >= 3; }, 1));
    LevelDriver driver;
    driver.Begin({}, LevelDriver::Fast(), 30);
    world.until([&] { return driver.Frame(world.engine()) != LevelDriver::Outcome::Running; }, 40);
    EXPECT_EQ(driver.outcome(), LevelDriver::Outcome::Failed) << driver.message() << " at x " << driver.penguinX();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TapAlone, testing::ValuesIn(EveryLevel()), LevelName<testing::TestParamInfo<LevelId>>);

}  // namespace
