// The levels' difficulty curve, read from the committed report (assets/solutions/report.tsv,
// the output of `penguin --check-levels assets/worlds --report`): within a world the levels
// rise by par and, at the same par, by the search's trials; level 9 is the world's hardest;
// each world starts no easier than the middle of the world before; no par win needs a shove
// or luck of timing; no level is won by the tap alone; the spare blocks stay within bounds.
// The search of all 45 levels takes minutes on one core, too long for every run (and for
// the sanitizer's), so the report is committed; a second test checks that it is the
// search's own, level by level for the quick ones, in the plain build.
#include "level/SolutionFile.h"
#include "level/TextCut.h"
#include "platform/base/Files.h"
#include "support/RunPenguin.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <future>
#include <map>
#include <sstream>

namespace {

const std::string kAssets = std::string(PENGUIN_SOURCE_DIR) + "/assets";

struct Row {
    int world = 0, level = 0;
    int par = -1;  // -1: no win
    int trials = 0;
    std::vector<std::string> spare;  // blocks no win of the par uses
    std::string shoved, timing;
    // Harder by par first; the trials part levels of the same par.
    bool operator<(const Row& o) const { return par != o.par ? par < o.par : trials < o.trials; }
};

struct Report {
    std::vector<Row> rows;
    int worldsWithoutFaults = 0;  // the checker's lines before the table
};

Report ReadReport() {
    Report report;
    auto text = engine::Files::ReadText(kAssets + "/solutions/report.tsv");
    if (!text) return report;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(": 9 levels and the ending, no faults") != std::string::npos) ++report.worldsWithoutFaults;
        std::vector<std::string> f = CutText(line, '\t');
        if (f.size() != 8 || f[0] == "world") continue;  // a checker's line or the header
        Row r;
        r.world = std::stoi(f[0]);
        r.level = std::stoi(f[1]);
        r.par = f[2] == "none" ? -1 : std::stoi(f[2]);
        r.trials = std::stoi(f[3]);
        if (f[4] != "-") r.spare = CutText(f[4], ',');
        r.shoved = f[5];
        r.timing = f[6];
        report.rows.push_back(r);
    }
    return report;
}

std::string Name(const Row& r) { return "world " + std::to_string(r.world) + " level " + std::to_string(r.level); }

// The blocks a level offers, as the panel reads its list.
std::vector<std::string> Offered(const std::vector<std::string>& levels, int l) {
    std::vector<std::string> fields = CutText(CutText(levels.at(static_cast<size_t>(l - 1)), '#').at(1), ',');
    std::vector<std::string> blocks;
    for (size_t i = 1; i < fields.size() && fields[i].size() >= 2; ++i) blocks.push_back(fields[i]);
    return blocks;
}

// Whether every name of `part` is in `whole`, as many times as `part` has it.
bool Within(std::vector<std::string> part, std::vector<std::string> whole) {
    std::sort(part.begin(), part.end());
    std::sort(whole.begin(), whole.end());
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

TEST(LevelCurve, TheReportMatchesTheLevelsAndTheirSolutions) {
    Report report = ReadReport();
    const std::vector<Row>& rows = report.rows;
    ASSERT_EQ(rows.size(), 45u) << "assets/solutions/report.tsv: one line a level";
    EXPECT_EQ(report.worldsWithoutFaults, 5) << "the report was made from worlds the checker found faults in";
    for (int w = 1; w <= 5; ++w) {
        std::vector<LevelSolution> solutions;
        std::string error;
        ASSERT_TRUE(SolutionFile::Read(SolutionFile::PathOf(w, kAssets + "/solutions"), solutions, error)) << error;
        auto text = engine::Files::ReadText(kAssets + "/worlds/world" + std::to_string(w) + ".txt");
        ASSERT_TRUE(text);
        std::vector<std::string> levels = CutText(*text, '/');
        for (int l = 1; l <= 9; ++l) {
            const Row& r = rows[static_cast<size_t>((w - 1) * 9 + l - 1)];
            SCOPED_TRACE(Name(r));
            ASSERT_EQ(r.world * 10 + r.level, w * 10 + l) << "the report is in level order";
            const LevelSolution* s = SolutionFile::Find(solutions, l);
            ASSERT_TRUE(s && s->par);
            EXPECT_EQ(r.par, *s->par) << "the stored solution's par is the search's";
            const std::vector<std::string> offered = Offered(levels, l);
            EXPECT_TRUE(Within(r.spare, offered)) << "the level's block list changed since the report";
            EXPECT_LE(static_cast<int>(r.spare.size()) + r.par, static_cast<int>(offered.size())) << "spare blocks the level does not offer";
            // The panel (Game.json) shows two columns of four rows; a ninth icon falls below it.
            EXPECT_LE(offered.size(), 8u) << "more icons than the panel shows";
            // World 1 opens with the one block each level needs; from its fourth level on there
            // is a choice, and never more than three blocks to spare.
            const int spare = static_cast<int>(offered.size()) - r.par;
            EXPECT_GE(spare, r.world == 1 && r.level <= 3 ? 0 : 1) << "no block to choose from";
            EXPECT_LE(spare, 3) << "too many blocks to spare";
        }
    }
}

TEST(LevelCurve, EachWorldRisesToItsNinthLevelAndStartsAtTheMiddleOfTheOneBefore) {
    const std::vector<Row> rows = ReadReport().rows;
    ASSERT_EQ(rows.size(), 45u);
    auto at = [&](int w, int l) -> const Row& { return rows[static_cast<size_t>((w - 1) * 9 + l - 1)]; };
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r));
        EXPECT_GE(r.par, 1) << "no win, or won by the tap alone";
        EXPECT_EQ(r.shoved, "no") << "every win of the par needs a shoved block";
        EXPECT_EQ(r.timing, "no") << "a win of the par does not repeat when started later";
    }
    for (int w = 1; w <= 5; ++w) {
        for (int l = 2; l <= 9; ++l) {
            EXPECT_FALSE(at(w, l) < at(w, l - 1)) << Name(at(w, l)) << " is easier than the level before";
        }
        for (int l = 1; l <= 8; ++l) {
            EXPECT_LE(at(w, l).par, at(w, 9).par) << Name(at(w, l)) << " needs more blocks than level 9";
            EXPECT_LE(at(w, l).trials, at(w, 9).trials) << Name(at(w, l)) << " took the search longer than level 9";
        }
        if (w > 1) {
            EXPECT_FALSE(at(w, 1) < at(w - 1, 5)) << Name(at(w, 1)) << " is easier than the middle of the world before";
        }
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// The search run afresh (`--par`, a process a level) finds the par and the trials that the
// report holds (its trials are those up to the par's first win, as --par counts them), for
// every level it searches within a few seconds. World 5's last four take 4 to 40 s each:
// the report itself (and make par) covers them.
TEST(LevelCurve, TheCommittedReportIsTheSearchsOwn) {
    const std::vector<Row> rows = ReadReport().rows;
    ASSERT_EQ(rows.size(), 45u);
    std::vector<std::future<std::string>> runs;
    std::vector<const Row*> searched;
    for (const Row& r : rows) {
        if (r.world == 5 && r.level >= 6) continue;
        searched.push_back(&r);
    }
    std::vector<std::string> outs(searched.size());
    // Four searches at once: each is one process of the game, headless.
    for (size_t start = 0; start < searched.size(); start += 4) {
        for (size_t i = start; i < std::min(start + 4, searched.size()); ++i)
            runs.push_back(std::async(std::launch::async, [r = searched[i]] {
                return RunPenguin("--par " + std::to_string(r->world) + " " + std::to_string(r->level), false).out;
            }));
        for (size_t i = start; i < runs.size(); ++i) outs[i] = runs[i].get();
    }
    for (size_t i = 0; i < searched.size(); ++i) {
        const Row& r = *searched[i];
        std::string head = Name(r) + ": par " + std::to_string(r.par) + ", " + std::to_string(r.trials) + " trials (";
        EXPECT_NE(outs[i].find(head), std::string::npos) << "expected \"" << head << "...\", the search says:\n" << outs[i];
    }
}
#endif

}  // namespace
