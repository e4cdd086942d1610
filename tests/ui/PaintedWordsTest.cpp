// The words the pictures once had painted in (PLAY, the banners, the world titles, the
// thanks at the end) are drawn over them at run time. In each of the nine languages, at a
// 16:9 window, a 19.5:9 phone and a 4:3 tablet, each of them lies inside its place: its
// glyphs, outline and shadow within its rectangle, and that rectangle within the picture
// or button it is written on; a world's title is tried with every world's name. German
// shows other words than English.
#include "MenuScreen.h"
#include "platform/base/Translation.h"
#include "platform/ui/Text.h"
#include "progress/PlayerLanguage.h"
#include "ui/WorldTitle_SC.h"
#include <gtest/gtest.h>
#include <map>

using namespace engine;

namespace {

enum class Words { Scene, WorldName, WorldNumber };

struct Place {
    bool level;  // in the game scene (else the menu)
    const char* path;
    Words words;
    bool outlined;  // in the outlined lettering of the ribbons
};

const Place kPlaces[] = {
    {false, "Canvas/PanelHome/ButtonPlay/Words", Words::Scene, false},
    {false, "Canvas/PanelWord/ButtonCenter/WorldName", Words::WorldName, true},
    {true, "OutcomeCanvas/LevelComplete/Words", Words::Scene, true},
    {true, "WordCanvas/PicturePanel/Intro/Picture/Number", Words::WorldNumber, false},
    {true, "WordCanvas/PicturePanel/Intro/Picture/Name", Words::WorldName, true},
    {true, "WordCanvas/PicturePanel/Ending/WorldComplete/Words", Words::Scene, true},
    {true, "WordCanvas/PicturePanel/Ending/TheEnd/Words", Words::Scene, true},
    {true, "WordCanvas/PicturePanel/Ending/ClosingCard/Thanks", Words::Scene, false},
    {true, "WordCanvas/PicturePanel/Ending/ClosingCard/SeeYou", Words::Scene, false},
};

// Screen pixels (origin bottom left) covered by a rectangle of `t`'s local space.
Rect OnScreen(const Transform& t, Rect local) {
    const Mat4 m = t.localToWorld();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 c : {local.min, local.max(), Vec2{local.min.x, local.max().y}, Vec2{local.max().x, local.min.y}}) {
        const Vec3 p = m.transformPoint({c.x, c.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

bool Inside(Rect inner, Rect outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack && inner.max().x <= outer.max().x + slack &&
           inner.max().y <= outer.max().y + slack;
}

// Each of the place's words in the language spoken now.
std::vector<std::string> WordsOf(const Place& p, Text& t) {
    std::vector<std::string> all;
    for (int k = 1; k <= WorldTitle_SC::kWorlds; ++k) {
        if (p.words == Words::WorldName) all.push_back(WorldTitle_SC::NameOf(k));
        if (p.words == Words::WorldNumber) all.push_back(WorldTitle_SC::NumberOf(k));
    }
    if (p.words == Words::Scene) all.push_back(Translation::Get(t.sourceText()));
    return all;
}

}  // namespace

TEST(PaintedWords, EachFormerPaintedWordLiesInsideItsPlaceInEveryLanguageAtEverySize) {
    for (const char* size : {"1280x720", "2340x1080", "1024x768"}) {
        for (bool level : {false, true}) {
            SCOPED_TRACE(std::string(size) + (level ? ", a level" : ", the menu"));
            TestWorld w({.world = level ? std::optional<int>(5) : std::nullopt, .level = level ? std::optional<int>(9) : std::nullopt,
                         .extraArgs = {"--size", size}});
            ASSERT_TRUE(w.started());
            w.seconds(0.5);
            std::map<std::string, std::vector<std::string>> english;
            for (size_t i = 0; i < PlayerLanguage::All().size(); ++i, PlayerLanguage::Next()) {
                const std::string language = PlayerLanguage::Current();
                for (const Place& p : kPlaces) {
                    if (p.level != level) continue;
                    Text* t = menu::Get<Text>(p.path);
                    ASSERT_NE(t, nullptr) << p.path;
                    EXPECT_EQ(t->outlineWidth() > 0, p.outlined) << p.path;
                    const Rect place = t->rectTransform()->rect();
                    const Transform* parent = t->transform().parent();
                    RectTransform* picture = parent ? parent->object().GetComponent<RectTransform>() : nullptr;
                    ASSERT_NE(picture, nullptr) << p.path;
                    EXPECT_TRUE(Inside(OnScreen(t->transform(), place), OnScreen(*parent, picture->rect()), 1))
                        << p.path << " leaves the picture it is written on";
                    const std::vector<std::string> words = WordsOf(p, *t);
                    if (language == "en") english[p.path] = words;
                    for (size_t k = 0; k < words.size(); ++k) {
                        t->setText(words[k]);
                        const Rect ink = t->inkBounds();
                        constexpr float kSlack = 1.5f;  // a glyph's baked padding
                        EXPECT_TRUE(ink.size.x > 0 && Inside(ink, place, kSlack))
                            << language << ", " << p.path << ": \"" << words[k] << "\" spans x " << ink.min.x << ".." << ink.max().x
                            << ", y " << ink.min.y << ".." << ink.max().y << " in a box of x " << place.min.x << ".." << place.max().x
                            << ", y " << place.min.y << ".." << place.max().y;
                        if (language == "de") {
                            EXPECT_NE(words[k], english[p.path][k]) << p.path << " is English in German";
                        }
                    }
                }
            }
            EXPECT_EQ(PlayerLanguage::Current(), "en");
        }
    }
}
