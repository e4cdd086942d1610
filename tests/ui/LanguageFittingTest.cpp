// Every word of the menu and of a level fits its box in every language at a 16:9 window,
// a 19.5:9 phone and a 4:3 tablet: the glyphs the layout gives each Text (after it shrinks
// words too wide or too tall) lie inside its rectangle. The language is changed while the
// scene runs, as the language button does, so the scene's words are looked up again.
#include "platform/render/Font.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerLanguage.h"
#include "support/TestWorld.h"
#include "ui/LevelLabel_SC.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

using namespace engine;

namespace {

const char* kSizes[] = {"1280x720", "2340x1080", "1024x768"};

// Every Text of the scene, shown or not (the cards open later), with English in it.
std::vector<Text*> AllTexts() {
    std::vector<Text*> texts;
    for (const auto& o : SceneManager::current().objects())
        if (o->alive())
            for (const auto& c : o->components())
                if (auto* t = dynamic_cast<Text*>(c.get()); t && !t->text().empty()) texts.push_back(t);
    return texts;
}

std::string PathOf(const Object& o) {
    std::string path = o.name();
    for (const Transform* p = o.transform().parent(); p; p = p->parent()) path = p->object().name() + "/" + path;
    return path;
}

// Checks each Text in the language spoken now; the English of those it checked.
std::set<std::string> ExpectEveryTextInItsBox(const std::string& where) {
    std::set<std::string> checked;
    for (Text* t : AllTexts()) {
        const Font* font = t->font();
        EXPECT_TRUE(font) << where;
        if (!font) continue;
        TextAlign align;
        const Vec2 origin = t->firstBaseline(*font, &align);
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const GlyphQuad& g : font->layout(t->text(), origin, t->fittedFontSize(*font), align)) {
            lo = {std::min(lo.x, g.min.x), std::min(lo.y, g.min.y)};
            hi = {std::max(hi.x, g.max.x), std::max(hi.y, g.max.y)};
        }
        const Rect r = t->rectTransform()->rect();
        constexpr float kSlack = 1.5f;  // a glyph's baked padding
        EXPECT_TRUE(lo.x >= r.min.x - kSlack && hi.x <= r.max().x + kSlack && lo.y >= r.min.y - kSlack && hi.y <= r.max().y + kSlack)
            << where << ", " << PathOf(t->object()) << ": \"" << t->text() << "\" spans x " << lo.x << ".." << hi.x << ", y " << lo.y
            << ".." << hi.y << " in a box of x " << r.min.x << ".." << r.max().x << ", y " << r.min.y << ".." << r.max().y;
        checked.insert(t->sourceText());
    }
    return checked;
}

}  // namespace

TEST(LanguageFitting, EveryWordOfTheMenuAndALevelFitsItsBoxInEveryLanguageAtEverySize) {
    for (const char* size : kSizes) {
        for (bool level : {false, true}) {
            SCOPED_TRACE(std::string(size) + (level ? ", a level" : ", the menu"));
            TestWorld w({.world = level ? std::optional<int>(5) : std::nullopt, .level = level ? std::optional<int>(9) : std::nullopt,
                         .extraArgs = {"--size", size}});
            ASSERT_TRUE(w.started());
            w.seconds(level ? 1.0 : 0.5);
            auto* label = level ? w.get<LevelLabel_SC>() : nullptr;
            if (level) {
                ASSERT_TRUE(label && label->label.get());
            }
            std::set<std::string> checked;
            for (size_t i = 0; i < PlayerLanguage::All().size(); ++i) {
                const std::string language = PlayerLanguage::Current();
                // The widest numbers a label shows: world 5, level 9, a two-digit par.
                if (label) label->label.get()->setText(LevelLabel_SC::Words(5, 9, 12));
                w.frames(1);
                const std::set<std::string> in = ExpectEveryTextInItsBox(std::string(size) + " " + language);
                checked.insert(in.begin(), in.end());
                PlayerLanguage::Next();
            }
            EXPECT_EQ(PlayerLanguage::Current(), "en") << "the button comes round to English again";
            for (const char* english : level ? std::vector<const char*>{"Tap the penguin", "New best!"}
                                             : std::vector<const char*>{"How to play", "Quit the game?", "Delete all progress?", "Deleting...",
                                                                        "Tap the picture to play, or pick an open level"})
                EXPECT_TRUE(checked.count(english)) << english << " was looked at";
        }
    }
}
