// penguin --solve W run as a player would run it: each world's solutions win every level
// from the menu's start-up to the ending; the five worlds in turn on one data folder leave
// all 45 normal flags in the progress file; a broken solution is a line and exit code 1.
#include "progress/ItemPlayer_SC.h"
#include "support/RunPenguin.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The solver's own lines only (the game's console goes to stderr and is dropped).
PenguinRun Solve(int world, const std::string& dataDir, const std::string& extra = "") {
    return RunPenguin("--headless --data-dir " + dataDir + " --solve " + std::to_string(world) + " " + extra, false);
}

// Only the solver's lines: "level N: ..." and "world W: ...".
std::vector<std::string> SolverLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        if (l.rfind("level ", 0) == 0 || l.rfind("world ", 0) == 0) lines.push_back(l);
    return lines;
}

void ExpectWholeWorldWon(int world, const PenguinRun& r) {
    EXPECT_EQ(r.code, 0) << r.out;
    std::vector<std::string> lines = SolverLines(r.out);
    ASSERT_EQ(lines.size(), 10u) << r.out;
    for (int l = 1; l <= 9; ++l)
        EXPECT_TRUE(std::regex_match(lines[static_cast<size_t>(l - 1)], std::regex("level " + std::to_string(l) + ": won in [0-9]+\\.[0-9] s")))
            << lines[static_cast<size_t>(l - 1)];
    EXPECT_EQ(lines[9], "world " + std::to_string(world) + ": all 9 levels won; the ending shows");
}

// Taps on the menu at 1280 x 720: play, the right arrow to world w, the button of level 1.
std::string MenuReplay(int world, const std::string& dir) {
    std::string text;
    auto tap = [&](double t, int x, int y) {
        text += std::to_string(t) + " begin " + std::to_string(x) + " " + std::to_string(y) + "\n" + std::to_string(t + 0.1) +
                " end " + std::to_string(x) + " " + std::to_string(y) + "\n";
    };
    tap(1.5, 640, 350);
    for (int i = 1; i < world; ++i) tap(1.5 + 0.5 * i, 930, 430);
    tap(2.0 + 0.5 * world, 224, 145);
    std::string path = dir + "/menu" + std::to_string(world) + ".replay";
    std::ofstream(path) << text;
    return path;
}

// From the first start (no progress file) to world 5's ending, one world after another,
// each started from the menu's own buttons.
TEST(Solve, TheFiveWorldsInTurnCollectAllFortyFiveItems) {
    std::string data = TestWorld::TempDir("playthrough"), taps = TestWorld::TempDir("menutaps");
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        ExpectWholeWorldWon(w, Solve(w, data, "--from-menu --replay " + MenuReplay(w, taps)));
    }
    std::filesystem::remove_all(taps);
    TestWorld after({.dataDir = data});
    ASSERT_TRUE(after.started());
    after.frames(2);
    ItemPlayer_SC* progress = ItemPlayer_SC::Instance();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isLoadedFromFile());
    EXPECT_EQ(progress->boolItemDifficultyNormal, std::vector<bool>(45, true));
    std::filesystem::remove_all(data);
}

TEST(Solve, ABrokenSolutionIsALineAndExitCodeOne) {
    struct Case {
        std::string file, line;
    };
    std::vector<Case> cases = {
        {"level 1\ntap\n", "level 1: failed, the penguin stopped at x "},
        {"level 1\nplace P_TriangleRight 3 0\ntap\n", "level 1: no free icon of P_TriangleRight in the panel"},
        {"level 2\nplace P_Square 4 0\ntap\n", "level 1: no solution"},
    };
    for (const Case& c : cases) {
        std::string dir = TestWorld::TempDir("solutions");
        std::ofstream(dir + "/world1.txt") << c.file;
        PenguinRun r = Solve(1, dir + "/data", "--solutions " + dir);
        EXPECT_EQ(r.code, 1) << c.file;
        std::vector<std::string> lines = SolverLines(r.out);
        ASSERT_EQ(lines.size(), 1u) << r.out;
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
        std::filesystem::remove_all(dir);
    }
    std::string dir = TestWorld::TempDir("solutions");
    std::ofstream(dir + "/world1.txt") << "level 1\njump\n";
    PenguinRun r = Solve(1, dir + "/data", "--solutions " + dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(SolverLines(r.out).empty()) << r.out;
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// penguin --par on two small levels: two gaps and a rectangle that fits neither (par 2),
// and a level that the tap alone wins (par 0).
TEST(ParSearch, FindsTheFewestBlocksAndPrintsThemAsASolution) {
    std::string dir = TestWorld::TempDir("parworlds");
    std::string twoGaps = ",,,,,,,\n,,,,,,,\n,,,,,,,\nPenguin,,,,,,,ItemPlayer\n"
                          "CubeBase,CubeBase,,CubeBase,CubeBase,,CubeBase,CubeBase\n"
                          "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n#,P_Rectangle,P_Square,P_Square,\n";
    std::string flat = "/,,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\nPenguin,,,,,,,ItemPlayer\n"
                       "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n#,P_Square,\n";
    std::ofstream(dir + "/world1.txt") << twoGaps << flat;
    for (int w = 2; w <= 5; ++w)
        std::filesystem::copy_file(std::string(PENGUIN_SOURCE_DIR) + "/assets/worlds/world" + std::to_string(w) + ".txt",
                                   dir + "/world" + std::to_string(w) + ".txt");
    for (int level : {1, 2}) {
        const std::string out = RunPenguin("--worlds " + dir + " --par 1 " + std::to_string(level), false).out;
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l.rfind("world 1 level", 0) == 0 || l.rfind("level ", 0) == 0 || l.rfind("par ", 0) == 0 ||
                l.rfind("place ", 0) == 0 || l == "tap")
                lines.push_back(l);
        ASSERT_FALSE(lines.empty()) << out;
        if (level == 1) {
            EXPECT_EQ(lines[0].rfind("world 1 level 1: par 2, ", 0), 0u) << lines[0];
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
                      (std::vector<std::string>{"level 1", "par 2", "place P_Square 2 0", "place P_Square 5 0", "tap"}));
        } else {
            EXPECT_EQ(lines[0].rfind("world 1 level 2: par 0, ", 0), 0u) << lines[0];
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
                      (std::vector<std::string>{"level 2", "par 0", "tap"}));
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
