// The level author's check: every fault named with its world, level, line and column.
#include "level/LevelChecker.h"
#include "progress/MyLevels.h"
#include <gtest/gtest.h>

namespace {

const std::string kEmpty = ",,,,,,,";
// Unlike the level text helper of the builder's test, this one also ends the block list with a
// line feed, so six rows and a list take exactly seven lines. The line numbers expected below
// depend on it.
std::string level(std::vector<std::string> rows, const std::string& list = "#,P_Square,") {
    std::string t;
    for (auto& r : rows) t += r + "\n";
    return t + list + "\n";
}
std::string good() { return level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", "CubeBase,CubeBase,,,,,,CubeBase"}); }
// An ending stage has six empty rows and a list that offers nothing.
std::string ending() { return level({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, "#,"); }
// A world whose level 2 is `second`, the rest good.
std::string world(const std::string& second, const std::string& last = ending()) {
    std::string t = good();
    t += "/" + kEmpty + "\n" + second;
    for (int l = 3; l <= 9; ++l) t += "/" + kEmpty + "\n" + good();
    return t + "/" + kEmpty + "\n" + last;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Checks the text as world 2, so each expected message starts with that number, and keeps the
// faults in the order in which they are reported.
std::vector<std::string> faults(const std::string& text) {
    std::vector<std::string> out;
    for (auto& f : LevelChecker::CheckWorld(2, text)) out.push_back(f.text());
    return out;
}

TEST(LevelChecker, ACleanWorldHasNoFaults) {
    EXPECT_TRUE(faults(world(good())).empty());
}

TEST(LevelChecker, NamesEachFaultWhereItIs) {
    // Level 2 starts on file line 8 (its line 0 is the rest of the '/' line); its rows are lines 9..14.
    struct Case { std::string what, second; std::vector<std::string> expected; };
    std::vector<Case> cases = {
        {"missing row", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer"}),
         {"world 2, level 2, line 14: row 6 is missing (the block list starts here)"}},
        {"missing cell", level({kEmpty, ",,,", kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}),
         {"world 2, level 2, line 10, column 5: row 2 has 4 cells; the game reads 8"}},
        {"trailing space, a lone return", level({"CubeBase ,,,,,,,CubeBase\rx", kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}),
         {"world 2, level 2, line 9, column 1: cell \"CubeBase \" has a space or carriage return and names nothing",
          "world 2, level 2, line 9, column 8: cell \"CubeBase\\rx\" names nothing (CubeBase, Penguin, ItemPlayer or empty)"}},
        // Block lists that lose blocks: each lost name with its place and what is offered.
        {"a name right after #", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#P_Square,P_Rectangle,"),
         {"world 2, level 2, line 15, column 1: \"P_Square\" right after '#' is never offered: the list starts after the first ',' "
          "(the game offers P_Rectangle)"}},
        {"a world look after #", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#3,P_Square,"), {}},
        {"names after an empty entry", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty},
                                             "#,P_Square,,P_Rectangle,P_TriangleLeft,"),
         {"world 2, level 2, line 15, column 4: \"P_Rectangle\" is never offered: the empty entry in column 3 ends the list "
          "(the game offers P_Square)",
          "world 2, level 2, line 15, column 5: \"P_TriangleLeft\" is never offered: the empty entry in column 3 ends the list "
          "(the game offers P_Square)"}},
        {"a second #", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#,P_Square,#,P_Rectangle,"),
         {"world 2, level 2, line 15: a second '#' ends the block list: \",P_Rectangle,\\n\" after it is never offered "
          "(the game offers P_Square)"}},
        {"no penguin, two goals", level({kEmpty, kEmpty, kEmpty, kEmpty, "ItemPlayer,,,,,,,ItemPlayer", kEmpty}),
         {"world 2, level 2, line 9: no penguin", "world 2, level 2, line 9: 2 goal items; a level has one"}},
        {"two penguins, no goal", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,Penguin,,,,,,", kEmpty}),
         {"world 2, level 2, line 9: 2 penguins; a level has one", "world 2, level 2, line 9: no goal item"}},
        {"unknown block", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#,P_Square,P_Circle,"),
         {"world 2, level 2, line 15, column 3: block list entry \"P_Circle\" names no player block"}},
        {"closing comma missing", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#,P_Square"),
         {"world 2, level 2, line 15, column 2: a line feed follows \"P_Square\": the closing ',' is missing",
          "world 2, level 2, line 15: the block list offers no block"}},
        {"no hash", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, ""),
         {"world 2, level 2, line 15: no block list: the '#' is missing"}},
        {"cell names nothing", level({"cubebase,,,,,,,", kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}),
         {"world 2, level 2, line 9, column 1: cell \"cubebase\" names nothing (CubeBase, Penguin, ItemPlayer or empty)"}},

        // A terminal's escape in a cell is shown as text, never sent to the terminal.
        {"an escape byte in a cell", level({"\x1b[2J,,,,,,,", kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}),
         {"world 2, level 2, line 9, column 1: cell \"\\x1b[2J\" names nothing (CubeBase, Penguin, ItemPlayer or empty)"}},
        // The panel shows eight icons whole; the ninth would lie off the screen.
        {"eight blocks", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#," + Repeat("P_Square,", 8)), {}},
        {"nine blocks", level({kEmpty, kEmpty, kEmpty, kEmpty, "Penguin,,,,,,,ItemPlayer", kEmpty}, "#," + Repeat("P_Square,", 9)),
         {"world 2, level 2, line 15: warning: the block list offers 9 blocks; the panel shows 8, the rest lie below it, off the screen"}},
    };
    for (auto& c : cases) EXPECT_EQ(faults(world(c.second)), c.expected) << c.what;
}

TEST(LevelChecker, TheTenthPieceIsAnEndingStage) {
    auto f = faults(world(good(), good()));
    EXPECT_EQ(f, (std::vector<std::string>{"world 2, ending, line 73: the ending stage has a penguin",
                                           "world 2, ending, line 73: the ending stage has a goal item",
                                           "world 2, ending, line 79: the ending stage offers blocks"}));
    // Two pieces are too few for a world. Only the first message is compared, so further faults
    // may follow it.
    auto missing = faults(good() + "/" + kEmpty + "\n" + good());
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing[0], "world 2, line 1: 2 pieces between '/'; a world has 9 levels and an ending stage (10)");
}

// Nine pieces: the game plays every level and only its ending is missing, a warning.
TEST(LevelChecker, NinePiecesAreAWarning) {
    std::string nine = good();
    for (int l = 2; l <= 9; ++l) nine += "/" + kEmpty + "\n" + good();
    // Calls the checker directly because the warning flag would be lost in the plain texts that
    // faults() returns.
    auto found = LevelChecker::CheckWorld(2, nine);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].warning);
    EXPECT_EQ(found[0].text(), "world 2, line 1: warning: 9 pieces between '/': the game plays the 9 levels, but with no "
                               "ending stage the ending shows with two error lines");
}

// Windows line ends: said once, with what the game makes of them; the rest checks clean.
TEST(LevelChecker, WindowsLineEndsAreOneLineSayingWhatTheyDo) {
    std::string lf = world(good()), windows;
    // Puts a carriage return before each line feed of a good world. Every row then ends in a
    // return, yet the expected list holds a single line and not one fault per row.
    for (char c : lf) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(faults(windows), (std::vector<std::string>{
                                   "world 2, line 1: Windows line ends: the last cell of each row is lost (save the file with Unix line ends)"}));
}

// A file of the player's levels, as the editor writes it: any number of levels with their
// looks and no ending stage; a fault names the level by its number.
TEST(LevelChecker, ReadsAFileOfThePlayersLevels) {
    MyLevels mine;
    LevelDraft d = LevelDraft::New();
    d.Paint(4, 0, LevelDraft::Cell::Penguin);
    d.Paint(4, 7, LevelDraft::Cell::Goal);
    d.AddBlock("P_Square");
    for (int look = 1; look <= 5; ++look) {
        d.SetLook(look);
        mine.levels.push_back(d);
    }
    const std::vector<LevelDraft> five = mine.levels;
    mine.levels.insert(mine.levels.end(), five.begin(), five.end());  // ten, more than a world holds
    std::vector<std::string> found;
    for (const LevelFault& f : LevelChecker::CheckLevels(mine.Text())) found.push_back(f.text());
    EXPECT_TRUE(found.empty()) << found.front();
    mine.levels[1].TakeBlock("P_Square");
    found.clear();
    for (const LevelFault& f : LevelChecker::CheckLevels(mine.Text())) found.push_back(f.text());
    EXPECT_EQ(found, std::vector<std::string>{"level 2, line 15: the block list offers no block"});
}

}  // namespace
