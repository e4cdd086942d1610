// Reading solution files: a good file as written, and every fault with its file and line.
#include "level/SolutionFile.h"
#include <gtest/gtest.h>

namespace {

// Covers what a reader may meet between the commands: a comment line, a comment after a command, a
// blank line and a level number that is skipped.
TEST(SolutionFile, ReadsLevelsParsPlacementsAndTapsAndWritesThemBack) {
    std::string text =
        "# a world\n"
        "level 1   # the first\n"
        "par 2\n"
        "place P_TriangleLeft 3 -4\n"
        "\n"
        "place P_Square 5 -5\n"
        "tap\n"
        "level 3\n"
        "place P_BigTrapUpRight 0 0\n"
        "tap\n";
    std::vector<LevelSolution> s;
    std::string error;
    ASSERT_TRUE(SolutionFile::Parse(text, "w.txt", s, error)) << error;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].level, 1);
    EXPECT_EQ(s[0].par, 2);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[0].blocks, (std::vector<BlockPlacement>{{"P_TriangleLeft", 3, -4}, {"P_Square", 5, -5}}));
    EXPECT_TRUE(s[0].tap);
    // Level 3 has no par line, which is allowed, and its par then tests as false.
    EXPECT_FALSE(s[1].par);
    // Find looks for the level number, not the index, and returns a pointer into the vector
    // itself. Level 3 is the second element here.
    EXPECT_EQ(SolutionFile::Find(s, 3), &s[1]);
    EXPECT_EQ(SolutionFile::Find(s, 2), nullptr);
    // Format writes the commands in a fixed form without comments or blank lines, and keeps the
    // placements in their order.
    EXPECT_EQ(s[0].Format(), "level 1\npar 2\nplace P_TriangleLeft 3 -4\nplace P_Square 5 -5\ntap\n");
}

TEST(SolutionFile, NamesTheLineOfEachFault) {
    struct Case {
        std::string text, message;
    };
    // The line named is where the fault belongs. A level without a tap is reported at its "level"
    // line, even if the next level or the end of the text reveals it. A par that differs from the
    // number of placements is reported at the tap, where the count is complete. Levels must rise,
    // so a second level 2 is refused.
    std::vector<Case> cases = {
        {"par 1\n", "w.txt:1: \"par\" before the first \"level\" line"},
        {"level 0\n", "w.txt:1: expected \"level N\" with N from 1 to 9"},
        {"level 10\n", "w.txt:1: expected \"level N\" with N from 1 to 9"},
        {"level 2\ntap\nlevel 2\ntap\n", "w.txt:3: level 2 comes after level 2"},
        {"level 1\nplace P_Square 1 0\n", "w.txt:1: level 1 has no tap"},
        {"level 1\nlevel 2\ntap\n", "w.txt:1: level 1 has no tap"},
        {"level 1\npar -1\ntap\n", "w.txt:2: expected \"par N\" with N a whole number of blocks"},
        {"level 1\npar 1\npar 2\ntap\n", "w.txt:3: a second par for level 1"},
        {"level 1\npar 1\ntap\n", "w.txt:3: level 1 has par 1 but 0 place line(s)"},
        {"level 1\npar 1\nplace P_Square 1 0\nplace P_Square 2 0\ntap\n", "w.txt:5: level 1 has par 1 but 2 place line(s)"},
        {"level 1\nplace P_Cube 1 0\ntap\n", "w.txt:2: \"P_Cube\" is no player block"},
        {"level 1\nplace P_Square 1\ntap\n", "w.txt:2: expected \"place BLOCK X Y\" with whole numbers X and Y"},
        {"level 1\nplace P_Square 1.5 0\ntap\n", "w.txt:2: expected \"place BLOCK X Y\" with whole numbers X and Y"},
        {"level 1\nplace P_Square 8 0\ntap\n", "w.txt:2: cell 8 0 is outside the level (x 0..7, y -5..0)"},
        {"level 1\nplace P_Square 0 1\ntap\n", "w.txt:2: cell 0 1 is outside the level (x 0..7, y -5..0)"},
        {"level 1\ntap\nplace P_Square 1 0\n", "w.txt:3: \"place\" after the tap of level 1"},
        {"level 1\ntap now\n", "w.txt:2: \"tap\" takes nothing after it"},
        {"level 1\njump\ntap\n", "w.txt:2: unknown line \"jump\""},
        {"level 1\r\ntap\n", "w.txt:1: carriage return at the end of the line"},
    };
    for (const Case& c : cases) {
        std::vector<LevelSolution> s;
        std::string error;
        EXPECT_FALSE(SolutionFile::Parse(c.text, "w.txt", s, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
    std::vector<LevelSolution> s;
    std::string error;
    EXPECT_FALSE(SolutionFile::Read("/nonexistent/world1.txt", s, error));
    // No line was read, so the message has only the path and the reason.
    EXPECT_EQ(error, "/nonexistent/world1.txt: cannot read the file");
}

}  // namespace
