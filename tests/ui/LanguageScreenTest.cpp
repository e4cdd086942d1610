// The words a level's label draws, read from the screen at three sizes: German and
// Russian draw other words than English (their ink differs where the words are), and
// every language's ink stays inside the label's plate.
#include "MenuScreen.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

using namespace engine;

namespace {

const std::string kPlate = "GuideCanvas/LevelLabel";  // a deep blue pill in a gold rim

struct Ink {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    std::vector<bool> at;  // a pixel of the plate's box is ink (the words are white on its dark back)
    int count = 0;
};

// The plate's box on screen and the white ink within and around it.
Ink InkOf(const menu::Shot& shot, Vec2& boxLo, Vec2& boxHi) {
    const auto corners = menu::Get<RectTransform>(kPlate)->worldCorners();
    boxLo = {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
    boxHi = {std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    Ink ink;
    for (float y = std::ceil(boxLo.y); y <= std::floor(boxHi.y); ++y)
        for (float x = std::ceil(boxLo.x); x <= std::floor(boxHi.x); ++x) {
            const Color c = shot.at({x, y});
            const bool isInk = c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;  // the white words; the gold rim has little blue
            ink.at.push_back(isInk);
            if (!isInk) continue;
            ++ink.count;
            ink.lo = {std::min(ink.lo.x, x), std::min(ink.lo.y, y)};
            ink.hi = {std::max(ink.hi.x, x), std::max(ink.hi.y, y)};
        }
    return ink;
}

}  // namespace

TEST(LanguageScreen, TheLevelLabelDrawsEachLanguagesWordsInsideItsPlateAtEverySize) {
    for (const char* size : {"1280x720", "2340x1080", "1024x768"}) {
        std::map<std::string, Ink> inks;
        for (const char* language : {"en", "de", "ru"}) {
            SCOPED_TRACE(std::string(size) + " " + language);
            TestWorld w({.world = 5, .level = 9, .extraArgs = {"--size", size, "--screenshot", "/dev/null", "--lang", language}});
            ASSERT_TRUE(w.started());
            w.seconds(6.0);  // past the world's story picture
            const menu::Shot shot = menu::TakeShot(w, std::string("label-") + language);
            ASSERT_TRUE(shot.ok());
            Vec2 lo, hi;
            Ink ink = InkOf(shot, lo, hi);
            std::cout << size << " " << language << ": " << ink.count << " ink pixels from (" << ink.lo.x << ", " << ink.lo.y << ") to ("
                      << ink.hi.x << ", " << ink.hi.y << ") on a plate from (" << lo.x << ", " << lo.y << ") to (" << hi.x << ", " << hi.y << ")\n";
            EXPECT_GT(ink.count, 100) << "the label draws words";
            // Words running past the blue would reach the rim or the pill's round ends.
            const float end = (hi.y - lo.y) * 0.4f;
            EXPECT_TRUE(ink.lo.x > lo.x + end && ink.hi.x < hi.x - end && ink.lo.y > lo.y + 2 && ink.hi.y < hi.y - 2) << "the words stay on the plate";
            inks[language] = std::move(ink);
        }
        for (const char* language : {"de", "ru"}) {
            const Ink &en = inks["en"], &other = inks[language];
            ASSERT_EQ(en.at.size(), other.at.size());
            int differ = 0;
            for (size_t i = 0; i < en.at.size(); ++i) differ += en.at[i] != other.at[i];
            EXPECT_GT(differ, en.count / 4) << size << " " << language << " draws other words than English";
        }
    }
}
