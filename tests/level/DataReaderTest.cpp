// The level reader through the real menu scene, with small world files.
#include "level/DataReader_SC.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// Each test builds a TestWorld from small world texts, steps frames so the reader's start step can
// cut them, then selects a world and level and checks what the reader returns. The tests all go
// through the one shared instance, dereferenced here without a null check, so a TestWorld has to
// exist first.
DataReader_SC& reader() { return *DataReader_SC::Instance(); }

std::string selectedText() {
    const std::string* t = reader().GetLevel();
    return t ? *t : "<none>";
}

TEST(DataReader, CutsWorldFilesIntoLevelTextsAtStart) {
    TestWorld w({.worlds = {{1, "a\nb/c/"}, {2, "x/y/z"}, {3, "0/1/2/3/level four#,P_Square,/5"}}});
    ASSERT_TRUE(w.started());
    w.frames(1);
    EXPECT_EQ(reader().getSelectedWorld(), 1);
    EXPECT_EQ(reader().worldLevels(1)->size(), 3u) << "an empty piece after the last '/' counts";
    EXPECT_EQ(reader().worldLevels(2)->size(), 3u);
    EXPECT_EQ((*reader().worldLevels(1))[2], "");

    struct Case { int world, level; std::string text; };
    for (const Case& c : std::vector<Case>{{1, 1, "a\nb"}, {1, 3, ""}, {2, 2, "y"}, {3, 5, "level four#,P_Square,"}, {0, 1, "<none>"},
                                           {6, 1, "<none>"}, {2, 4, "<none>"}, {2, 0, "<none>"}}) {
        reader().SetSelectedWorld(c.world);
        reader().SetSelectedLevel(c.level);
        EXPECT_EQ(selectedText(), c.text) << "world " << c.world << " level " << c.level;
    }
}

TEST(DataReader, BlockListIsTheTextBetweenTheFirstTwoHashes) {
    TestWorld w({.worlds = {{1, "grid#,P_Square,P_Rectangle/grid#A#B/no list here/#"}}});
    w.frames(1);
    struct Case { int level; std::optional<std::string> list; };
    for (const Case& c : std::vector<Case>{{1, ",P_Square,P_Rectangle"}, {2, "A"}, {3, std::nullopt}, {4, ""}}) {
        reader().SetSelectedLevel(c.level);
        EXPECT_EQ(reader().GetLevelObjects(), c.list) << "level " << c.level;
    }
}

TEST(DataReader, MissingWorldFileStopsTheCuttingWithOneLineNamingIt) {
    TestWorld w({.worlds = {{1, "a/b"}, {2, "c"}, {3, "<missing>"}}});
    ASSERT_TRUE(w.started()) << "a missing world file does not stop the game";
    w.frames(1);
    auto errors = w.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("worlds/world3.txt"), std::string::npos) << errors[0];
    EXPECT_EQ(reader().worldLevels(1)->size(), 2u);
    EXPECT_EQ(reader().worldLevels(2)->size(), 1u);
    EXPECT_TRUE(reader().worldLevels(3)->empty());
    EXPECT_EQ(reader().getSelectedWorld(), 0) << "the start step stops before selecting world 1";
}

TEST(DataReader, SurvivesMenuReloadsAndKeepsTheSelection) {
    TestWorld w;
    w.frames(1);
    DataReader_SC* first = DataReader_SC::Instance();
    first->SetSelectedWorld(3);
    first->SetSelectedLevel(4);
    for (int load : {1, 0, 0}) {
        w.scenes().RequestLoad(load);
        w.frames(2);
        EXPECT_EQ(DataReader_SC::Instance(), first);
    }
    EXPECT_EQ(w.findAll("DataReader").size(), 1u) << "the copy the reloaded menu brought in is gone";
    EXPECT_EQ(first->getSelectedWorld(), 3) << "the surviving reader never cuts or selects again";
    EXPECT_EQ(first->getSelectedLevel(), 4);
    EXPECT_TRUE(w.errors().empty());
}

}  // namespace
