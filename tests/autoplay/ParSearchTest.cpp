// The par search on the shipped levels finds the stored pars and solutions (whole trials on
// threads, and copies of settled prefixes alike), and the level
// author's report names what each fixture level is: won by the tap alone, not won, won
// with blocks to spare, or won only by a block the penguin shoves.
#include "level/SolutionFile.h"
#include "support/LevelGrid.h"
#include "support/RunPenguin.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

namespace {

// The solutions --par prints, by level: the lines "par N", "place ...", "tap".
std::map<int, std::vector<std::string>> FoundSolutions(const std::string& out) {
    std::map<int, std::vector<std::string>> found;
    std::istringstream in(out);
    int level = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("level ", 0) == 0) level = std::stoi(l.substr(6));
        else if (level && (l.rfind("par ", 0) == 0 || l.rfind("place ", 0) == 0 || l == "tap")) found[level].push_back(l);
    }
    return found;
}

std::vector<std::string> StoredLines(const LevelSolution& s) {
    std::vector<std::string> lines;
    std::istringstream in(s.Format());
    for (std::string l; std::getline(in, l);)
        if (l.rfind("level ", 0) != 0) lines.push_back(l);
    return lines;
}

// All 45 levels, a world a process as `penguin --par W 0` runs them, the five at once (each
// is one core's work). Under the sanitizers the search runs several times slower: there
// world 5, whose last levels take most of the search's time, is left out.
TEST(ParSearch, FindsTheStoredParAndSolutionOfEveryShippedLevel) {
#if defined(__SANITIZE_ADDRESS__)
    const int worlds = 4;
#else
    const int worlds = 5;
#endif
    std::vector<PenguinRun> runs(static_cast<size_t>(worlds));
    std::vector<std::thread> searches;
    for (int w = 1; w <= worlds; ++w)
        searches.emplace_back([&runs, w] { runs[static_cast<size_t>(w - 1)] = RunPenguin("--par " + std::to_string(w) + " 0", false); });
    for (std::thread& t : searches) t.join();
    for (int w = 1; w <= worlds; ++w) {
        SCOPED_TRACE("world " + std::to_string(w));
        std::vector<LevelSolution> stored;
        std::string error;
        ASSERT_TRUE(SolutionFile::Read(SolutionFile::PathOf(w, std::string(PENGUIN_SOURCE_DIR) + "/assets/solutions"), stored, error))
            << error;
        const PenguinRun& r = runs[static_cast<size_t>(w - 1)];
        EXPECT_EQ(r.code, 0) << r.out;
        std::map<int, std::vector<std::string>> found = FoundSolutions(r.out);
        ASSERT_EQ(stored.size(), 9u);
        for (const LevelSolution& s : stored) EXPECT_EQ(found[s.level], StoredLines(s)) << "level " << s.level;
    }
}

// A search of one level runs where it can copy itself at each settled prefix, instead of
// playing every trial whole as the searches on threads do (the committed report's trials):
// the copies play as whole trials, so the search counts the very same trials and finds the
// same solution. World 4 level 9 is where the two once parted.
TEST(ParSearch, CopiesOfASettledPrefixCountTheTrialsThatWholeTrialsCount) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the sanitizer every trial plays whole";
#endif
    const PenguinRun r = RunPenguin("--par 4 9", false);
    EXPECT_EQ(r.code, 0) << r.out;
    std::smatch trials;
    ASSERT_TRUE(std::regex_search(r.out, trials, std::regex("world 4 level 9: par [0-9]+, ([0-9]+) trials"))) << r.out;
    std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/solutions/report.tsv");
    const std::string report((std::istreambuf_iterator<char>(in)), {});
    std::smatch reported;  // world, level, par, trials
    ASSERT_TRUE(std::regex_search(report, reported, std::regex("(^|\n)4\t9\t[^\t]+\t([0-9]+)\t"))) << "report.tsv: no 4-9";
    EXPECT_EQ(trials[1].str(), reported[2].str());
    std::vector<LevelSolution> stored;
    std::string error;
    ASSERT_TRUE(SolutionFile::Read(SolutionFile::PathOf(4, std::string(PENGUIN_SOURCE_DIR) + "/assets/solutions"), stored, error));
    EXPECT_EQ(FoundSolutions(r.out)[9], StoredLines(*SolutionFile::Find(stored, 9)));
}

// Five small levels; the rest of each world repeats the first.
std::string FixtureWorld() {
    const std::vector<std::pair<LevelGrid, std::string>> levels = {
        // The goal is straight ahead.
        {{"........", "........", "........", "........", "P......G", "########"}, "#,P_Square,"},
        // A wall a square cannot help over.
        {{"........", "........", "........", ".......G", "P...####", "########"}, "#,P_Square,"},
        // One gap, one square to fill it and one to spare.
        {{"........", "........", "........", "P......G", "###.####", "########"}, "#,P_Square,P_Square,"},
        // A ramp against the wall would take the penguin up, but the gap before the wall
        // leaves it no floor there: only a ramp that the penguin itself pushes on wins.
        {{"........", "........", "........", ".......G", "P.....##", "####.###"}, "#,P_SmallTrapUpLeft,"},
        // A step that a small ramp or a triangle climbs: two ways to win with one block.
        {{"........", "........", "........", ".......G", "P....###", "########"}, "#,P_SmallTrapUpLeft,P_TriangleLeft,"},
    };
    std::string text;
    for (int l = 0; l < 9; ++l) {
        const auto& level = levels[static_cast<size_t>(l) < levels.size() ? static_cast<size_t>(l) : 0];
        text += LevelTextOf(level.first, level.second);
    }
    for (int row = 0; row < 6; ++row) text += ",,,,,,,\n";  // the ending stage
    return text + "#,\n";
}

TEST(LevelReport, SaysOfEachLevelItsParSpareBlocksAndWhetherOnlyAShoveWinsIt) {
    TempFolder dir("report");
    for (int w = 1; w <= 5; ++w) dir.write("world" + std::to_string(w) + ".txt", FixtureWorld());
    struct Case {
        int level;
        std::string par, spare, shoved;
        int code;
    };
    const std::vector<Case> cases = {
        {1, "0", "P_Square", "no", 1},     // a tap alone wins
        {2, "none", "-", "no", 1},         // nothing wins
        {3, "1", "P_Square", "no", 0},     // a square wins, the other is spare
        {4, "1", "-", "yes", 1},           // won only by the shove
        {5, "1", "-", "no", 0},            // won by either block, so none is spare
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PenguinRun r = RunPenguin("--check-levels " + dir.path() + " --report --world 1 --level " + std::to_string(c.level), false);
        EXPECT_EQ(r.code, c.code) << r.out;
        std::vector<std::string> table;
        std::istringstream in(r.out);
        for (std::string l; std::getline(in, l);)
            if (l.find('\t') != std::string::npos) table.push_back(l);
        ASSERT_EQ(table.size(), 2u) << r.out;
        EXPECT_EQ(table[0], "world\tlevel\tpar\ttrials\tspare\tshoved\ttiming\tseconds");
        const std::string line = "1\t" + std::to_string(c.level) + "\t" + c.par + "\t[1-9][0-9]*\t" + c.spare + "\t" + c.shoved +
                                 "\tno\t[0-9]+\\.[0-9]";
        EXPECT_TRUE(std::regex_match(table[1], std::regex(line))) << table[1];
        EXPECT_NE(r.out.find("world 1: 9 levels and the ending, no faults"), std::string::npos) << r.out;
        // The trials are those up to the par's first win, as --par counts them, however many
        // other wins the search for the spare blocks goes on to try.
        PenguinRun par = RunPenguin("--worlds " + dir.path() + " --par 1 " + std::to_string(c.level), false);
        std::smatch trials;
        ASSERT_TRUE(std::regex_search(par.out, trials, std::regex(", ([0-9]+) trials"))) << par.out;
        std::vector<std::string> fields;
        std::istringstream cells(table[1]);
        for (std::string f; std::getline(cells, f, '\t');) fields.push_back(f);
        ASSERT_GE(fields.size(), 4u);
        EXPECT_EQ(fields[3], trials[1].str()) << par.out;
    }
}

}  // namespace
