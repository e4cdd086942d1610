// The level selection after a mixed set of wins, read from its pixels at three screen
// sizes: each won level carries the stars of its fewest blocks (gold where earned, none
// under a level not won), the level to play next keeps its ring, the world picture counts
// the world's stars out of 27, and the open numbers read better than the locked ones, which
// stay readable.
#include "MenuScreen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/LevelRecords.h"
#include "ui/UiMenu_SC.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>

using namespace engine;

namespace {

const std::string kLevels = "Canvas/PanelWord/Levels/Level";

// Worlds 1 and 2 won to level 4 (the progress file); in world 1, at par 1 each: level 1 with
// one block (3 stars), level 2 with two (2), level 3 with four (1), level 4 with one (3).
const char* kRecords = "level-records 1\n1 1 1\n1 2 2\n1 3 4\n1 4 1\n2 2 1\n";
const int kStars[9] = {3, 2, 1, 3, 0, 0, 0, 0, 0};

bool Gold(Color c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.95f && c.b < 0.45f; }

// A level button on screen: its middle and its half width in pixels.
struct Place {
    Vec2 middle;
    float half;
};
Place PlaceOf(int level) {
    const auto corners = menu::Get<RectTransform>(kLevels + std::to_string(level))->worldCorners();
    return {{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, (corners[2].x - corners[0].x) / 2};
}

// The number against its face: the number's ink is its brightest pixel on an open (deep
// blue) face and its darkest on a locked (frosted) one.
double NumberContrast(const menu::Shot& shot, const Place& p, bool open) {
    const Color face = shot.at(p.middle + Vec2{-0.7f * p.half, 0});
    Color ink = face;
    for (float dy = -0.35f; dy <= 0.35f; dy += 0.05f)
        for (float dx = -0.3f; dx <= 0.3f; dx += 0.03f) {
            const Color c = shot.at(p.middle + Vec2{dx, dy} * p.half);
            if (open ? menu::Luminance(c) > menu::Luminance(ink) : menu::Luminance(c) < menu::Luminance(ink)) ink = c;
        }
    return menu::Contrast(ink, face);
}

// Gold stars drawn in the row under a button: the star cells with gold in them.
int GoldStars(const menu::Shot& shot, const Place& p) {
    const float unit = p.half / 46;  // the button is 92 units wide
    int stars = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec2 centre = p.middle + Vec2{(i - 1) * 29.0f, -51.0f} * unit;
        int gold = 0;
        for (float dy = -8; dy <= 8; dy += 1)
            for (float dx = -8; dx <= 8; dx += 1) gold += Gold(shot.at(centre + Vec2{dx, dy} * unit));
        stars += gold > 20;
    }
    return stars;
}

}  // namespace

TEST(LevelStarsScreen, WonLevelsShowTheirStarsAndTheNumbersStayReadableAtEverySize) {
    for (const char* size : {"1280x720", "2340x1080", "1024x768"}) {
        SCOPED_TRACE(size);
        const std::string dir = TestWorld::TempDir("stars");
        std::filesystem::copy_file(std::string(PENGUIN_SOURCE_DIR) + "/tests/fixtures/progress/peer-progress.Save",
                                   dir + "/SaveItem.Save");
        std::ofstream(dir + "/LevelRecords.txt") << kRecords;
        {
            TestWorld w({.extraArgs = {"--size", size, "--screenshot", "/dev/null"}, .dataDir = dir});
            ASSERT_TRUE(w.started());
            w.seconds(1.5);
            w.get<UiMenu_SC>()->OpenClosePanelWord(false);
            w.seconds(0.5);
            const menu::Shot shot = menu::TakeShot(w, std::string("levels-") + size);
            ASSERT_TRUE(shot.ok());
            EXPECT_EQ(menu::Get<Text>("Canvas/PanelWord/ButtonCenter/WorldStars/Count")->text(), "9 / 27");
            double openLeast = 99, lockedMost = 0;
            for (int level = 1; level <= 9; ++level) {
                const std::string at = "level " + std::to_string(level);
                const Place p = PlaceOf(level);
                const int expected = kStars[level - 1];
                EXPECT_EQ(menu::Shown(kLevels + std::to_string(level) + "/Stars"), expected > 0) << at;
                // Level 5's ring passes under it in gold: it is looked at through its row's being hidden.
                if (level != 5) { EXPECT_EQ(GoldStars(shot, p), expected) << at; }
                EXPECT_EQ(menu::Shown(kLevels + std::to_string(level) + "/Ring"), level == 5) << at;
                const bool open = level <= 5;
                const double contrast = NumberContrast(shot, p, open);
                std::cout << size << ", " << at << (open ? " (open)" : " (locked)") << ": " << contrast << ":1\n";
                if (open) openLeast = std::min(openLeast, contrast);
                else lockedMost = std::max(lockedMost, contrast);
                EXPECT_GE(contrast, open ? 4.5 : 3.0) << at;
            }
            EXPECT_GT(openLeast, lockedMost + 1) << "the open numbers read plainly better than the locked ones";
        }
        std::filesystem::remove_all(dir);
    }
}
