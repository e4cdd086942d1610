// The story pictures of the game scene through the real engine: the sprites each world
// gets, the intro, transition or ending that opens a load, the timing of the slides and
// hidings, and the curtain that closes an attempt.
#include "StoryProbe.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "ui/NextWorld_SC.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>

using engine::Vec2;

namespace {

// The index is the group number as StoryProbe counts it, from 1, so entry 0 is only a filler.
const char* const kGroupPrefix[] = {"", "g1", "g2", "g3", "g4", "g5", "curtain", "intro", "ending"};

// The sprite that image i of group g shows for world w: sprite 2k + i (5k + i) of the
// group's array is the file w<w>_<group>_<i>.
std::string spriteFor(int world, int g, int i) {
    std::string name = "w" + std::to_string(world) + "_" + kGroupPrefix[g];
    // Groups 7 and 8 hold one picture per world and take no image number: world 2 gives "w2_g3_4"
    // for image 4 of group 3, but "w2_intro" for group 7.
    return g >= 7 ? name : name + "_" + std::to_string(i);
}

}  // namespace

TEST(StoryPictures, EachWorldDressesEveryGroupAndItsEnding) {
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        TestWorld w({.world = world, .level = 1});
        StoryProbe s(w);
        s.firstLoad();
        for (int g = 1; g <= 7; ++g)
            for (int i = 0; i < StoryProbe::imageCount(g); ++i)
                EXPECT_EQ(s.sprite(g, i), spriteFor(world, g, i)) << "group " << g << " image " << i;
        EXPECT_EQ(s.sprite(8), "w1_ending") << "the ending is dressed only when it shows";

        s.reload(world, 10);
        // Over the curtain, shut from the first frame: no empty level shows as it slides in.
        EXPECT_EQ(s.shownGroups(), (std::vector<int>{6, 8}));
        EXPECT_EQ(s.rect(6, 0)->pivot(), Vec2(0, 0.5f));
        EXPECT_EQ(s.rect(6, 1)->pivot(), Vec2(1, 0.5f));
        EXPECT_EQ(s.sprite(6, 0), spriteFor(world, 6, 0));
        EXPECT_EQ(s.sprite(8), spriteFor(world, 8, 0));
        bool finale = world == 5;
        EXPECT_EQ(StoryProbe::childOf(s.group(8), 0)->activeSelf(), !finale) << "the banner of worlds 1 to 4";
        EXPECT_EQ(StoryProbe::childOf(s.group(8), 1)->activeSelf(), finale) << "the banner of the last world";
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
}

TEST(StoryPictures, WorldOutsideOneToFiveKeepsTheSceneSpritesAndTheEndingStillSlides) {
    for (int world : {0, 6}) {
        SCOPED_TRACE("world " + std::to_string(world));
        // The engine starts in world 1 and the reload then selects 0 or 6. The names expected
        // below are world 1's because those are the sprites the scene itself carries before any
        // dressing.
        TestWorld w({.world = 1, .level = 1});
        StoryProbe s(w);
        s.firstLoad();
        s.reload(world, 10);
        for (int g = 1; g <= 8; ++g)
            for (int i = 0; i < StoryProbe::imageCount(g); ++i)
                EXPECT_EQ(s.sprite(g, i), spriteFor(1, g, i)) << "group " << g << " image " << i;
        EXPECT_TRUE(StoryProbe::childOf(s.group(8), 0)->activeSelf());
        EXPECT_FALSE(StoryProbe::childOf(s.group(8), 1)->activeSelf());
        s.stepToReal(2.1);
        EXPECT_EQ(s.rect(8)->anchoredPosition(), Vec2(0, 0));
    }
}

TEST(StoryPictures, IntroOnTheFirstLoadThenTransitionsTheEndingLeavesTheFlag) {
    TestWorld w({.world = 2, .level = 1});
    StoryProbe s(w);
    ASSERT_FALSE(StoryProbe::progress()->startAnimation);
    s.firstLoad();
    EXPECT_EQ(s.shownGroups(), std::vector<int>{7}) << "coming from the menu";
    EXPECT_TRUE(StoryProbe::progress()->startAnimation);

    // Each retry draws one of the five transitions.
    std::map<int, int> seen;
    const int retries = 250;
    for (int seed = 0; seed < retries; ++seed) {
        engine::Random::Seed(std::uint64_t(seed) * 7919u + 13u);
        s.reload(2, 1 + seed % 9);
        auto shown = s.shownGroups();
        ASSERT_EQ(shown.size(), 1u) << "seed " << seed;
        ++seen[shown[0]];
    }
    for (int g = 1; g <= 5; ++g) {
        EXPECT_GT(seen[g], retries / 5 * 6 / 10) << "group " << g;
        EXPECT_LT(seen[g], retries / 5 * 14 / 10) << "group " << g;
    }
    EXPECT_EQ(seen.size(), 5u);

    // The ending takes precedence over both and leaves the flag as it was.
    for (bool flag : {true, false}) {
        StoryProbe::progress()->startAnimation = flag;
        s.reload(2, 10);
        EXPECT_EQ(s.shownGroups(), (std::vector<int>{6, 8})) << "the ending over the shut curtain";
        EXPECT_EQ(StoryProbe::progress()->startAnimation, flag);
        s.stepToReal(10);
        EXPECT_TRUE(s.shown(8)) << "nothing hides the ending";
        EXPECT_EQ(s.rect(8)->anchoredPosition(), Vec2(0, 0));
    }
}

// Where each image of a group slides to, from its place at the start (all at 0, 0).
Vec2 TargetOf(int g, int i, Vec2 size) {
    float W = size.x, H = size.y;
    bool even = i % 2 == 0;
    switch (g) {
        case 1: return i == 0 ? Vec2{W, -H} : Vec2{-W, H};
        case 2: return i == 0 ? Vec2{-W, 0} : Vec2{W, 0};
        // The vertical transitions go 25 units beyond the panel's height: with H = 720, images 0,
        // 2 and 4 end at 745 and images 1 and 3 at -745.
        case 3: return {0, even ? H + 25 : -25 - H};
        case 4: return {0, i == 0 ? H + 25 : -25 - H};
        case 5: return {even ? W : -W, 0};
        case 7: return {0, H};
        default: return {};
    }
}

TEST(StoryPictures, SlidesAndHidingsFollowTheirClocks) {
    struct Case {
        int group;           // 7: the intro; 1 to 5: a transition
        float timeScale;
        double slideStarts;  // real seconds after the start
        double hidden;       // real seconds after the start
        double slideSeconds; // real seconds the slide lasts
    };
    const Case cases[] = {
        {7, 1, 0.7, 2.7, 2},   {7, 0.5f, 1.4, 3.4, 4},  // the intro waits 0.7 s of game time
        {1, 1, 0.5, 2.5, 2},   {2, 1, 0.5, 2.5, 2},     {3, 1, 0.5, 2.5, 2},
        {4, 1, 0.5, 2.5, 2},   {5, 1, 0.5, 2.5, 2},
        {1, 0.5f, 0.5, 2.5, 4}, {2, 0.5f, 0.5, 2.5, 4},  // transitions wait in real time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " at time scale " + std::to_string(c.timeScale));
        TestWorld w({.world = 4, .level = 3});
        StoryProbe s(w);
        if (c.group == 7) {
            engine::Time::setTimeScale(c.timeScale);
            s.firstLoad();
        } else {
            s.firstLoad();
            engine::Time::setTimeScale(c.timeScale);
            s.reloadShowingTransition(c.group, 4, 3);
        }
        ASSERT_EQ(s.shownGroups(), std::vector<int>{c.group});
        Vec2 size = s.panelSize();
        auto progress = [&](int i) {
            Vec2 target = TargetOf(c.group, i, size), p = s.rect(c.group, i)->anchoredPosition();
            return std::fabs(target.x) > 0 ? p.x / target.x : p.y / target.y;
        };
        int n = StoryProbe::imageCount(c.group);

        s.stepToReal(c.slideStarts - 0.05);
        for (int i = 0; i < n; ++i) EXPECT_EQ(s.rect(c.group, i)->anchoredPosition(), Vec2(0, 0)) << "image " << i;
        s.stepToReal(c.slideStarts + 0.05);
        for (int i = 0; i < n; ++i) EXPECT_GT(progress(i), 0.0f) << "image " << i;

        s.stepToReal(c.hidden - 0.05);
        EXPECT_TRUE(s.shown(c.group));
        double runFor = c.hidden - 0.05 - c.slideStarts;
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(progress(i), std::min(1.0, runFor / c.slideSeconds), 0.02) << "linear, image " << i;
        s.stepToReal(c.hidden + 0.05);
        EXPECT_FALSE(s.group(c.group)->activeSelf());
        EXPECT_FALSE(s.panel()->activeSelf());
        if (c.timeScale == 1) {
            // Every piece has left the screen by the time its group goes: no strip of the
            // picture vanishes at once.
            for (int i = 0; i < n; ++i) EXPECT_GT(progress(i), 0.95f) << "hidden before it slid out, image " << i;
        } else {
            for (int i = 0; i < n; ++i) EXPECT_LT(progress(i), 0.9f) << "hidden while still sliding, image " << i;
        }
        s.stepToReal(c.slideStarts + c.slideSeconds + 0.05);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(s.rect(c.group, i)->anchoredPosition(), TargetOf(c.group, i, size)) << "image " << i;
        engine::Time::setTimeScale(1);
    }
}

TEST(StoryPictures, CurtainShowsThePanelAgainAndStaysUpOverAPendingHiding) {
    struct Case {
        const char* name;
        bool intro;
        double callAt;      // real seconds after the start
        double hidingAt;    // when a pending hiding falls due, or 0 when none is pending
    };
    const Case cases[] = {
        {"after a transition has hidden the panel", false, 3.0, 0},
        {"while a transition's hiding is pending", false, 1.0, 2.5},
        {"while the intro's hiding is pending", true, 1.0, 2.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w({.world = 3, .level = 2});
        StoryProbe s(w);
        s.firstLoad();
        // Without this reload the first load's intro is what shows, which is the picture the third
        // case needs.
        if (!c.intro) s.reloadShowingTransition(3, 3, 2);
        Vec2 screen{1280, 720};
        // Corners 0 and 2 are diagonal opposites, lower left and upper right, so the pair is the
        // half's minimum and maximum in screen pixels.
        auto halfRect = [&](int i) {
            auto corners = s.rect(6, i)->worldCorners();
            return std::pair<Vec2, Vec2>{{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
        };
        // Closed at the start, each half just off its side of the screen.
        EXPECT_NEAR(halfRect(0).second.x, 0, 0.01);
        EXPECT_NEAR(halfRect(1).first.x, screen.x, 0.01);

        s.stepToReal(c.callAt);
        s.story()->AnimationSixCloseLevel();
        EXPECT_TRUE(s.panel()->activeSelf());
        EXPECT_TRUE(s.shown(6));
        if (c.hidingAt > 0) {
            s.stepToReal(c.hidingAt + 0.05);
            EXPECT_TRUE(s.panel()->activeSelf()) << "the pending hiding leaves the curtain up";
            EXPECT_TRUE(s.shown(6));
            EXPECT_FALSE(s.shown(c.intro ? 7 : 3)) << "the picture it was for goes";
        }
        // Waits for both the curtain's closing, done within 2.05 s of the call, and any pending
        // hiding. A call at 1.0 with a hiding at 2.5 gives the later of 3.05 and 2.55.
        s.stepToReal(std::max(c.callAt + 2.05, c.hidingAt + 0.05));
        EXPECT_TRUE(s.shown(6));
        // Each half has its pivot on its outer edge. Closed, they span 0 to 640 and 640 to 1280,
        // meeting in the middle without a gap or an overlap.
        EXPECT_EQ(s.rect(6, 0)->pivot(), Vec2(0, 0.5f));
        EXPECT_EQ(s.rect(6, 1)->pivot(), Vec2(1, 0.5f));
        auto [min0, max0] = halfRect(0);
        auto [min1, max1] = halfRect(1);
        EXPECT_NEAR(min0.x, 0, 0.01);
        EXPECT_NEAR(max0.x, screen.x / 2, 0.01);
        EXPECT_NEAR(min1.x, screen.x / 2, 0.01);
        EXPECT_NEAR(max1.x, screen.x, 0.01);
        for (auto y : {min0.y, min1.y}) EXPECT_NEAR(y, 0, 0.01);
        for (auto y : {max0.y, max1.y}) EXPECT_NEAR(y, screen.y, 0.01);
    }
}

TEST(StoryPictures, TheEndingLeadsOnToTheNextWorldAndOnlyTheLastOneShowsTheClosingCard) {
    using K = engine::InputEvent::Kind;
    auto tap = [](engine::Vec2 at) {
        engine::Input::Queue({K::TouchDown, 0, at});
        engine::Input::Queue({K::TouchUp, 0, at});
    };
    for (const int world : {1, 4, 5}) {
        SCOPED_TRACE("world " + std::to_string(world));
        TestWorld w({.world = world, .level = 1});
        StoryProbe s(w);
        s.firstLoad();
        s.reload(world, 10);
        s.stepToReal(2.5);
        engine::Object* card = StoryProbe::childOf(s.group(8), 2);
        engine::Object* next = nullptr;
        for (auto* b : engine::FindObjectsOfType<NextWorld_SC>()) next = &b->object();
        ASSERT_TRUE(card);
        EXPECT_EQ(next != nullptr, world < 5) << "the way on, beside the way home";
        tap({640, 300});
        w.frames(3);
        EXPECT_EQ(card->activeSelf(), world == 5) << "the thanks card only after the last world";
        EXPECT_TRUE(s.shown(8));
        if (world == 5) continue;
        // The button at the bottom right starts the next world's level 1 with its intro.
        tap({1280 - 60, 60});
        ASSERT_TRUE(w.until([&] { return StoryProbe::reader()->getSelectedWorld() == world + 1; }, 1));
        EXPECT_EQ(StoryProbe::reader()->getSelectedLevel(), 1);
        w.frames(3);
        EXPECT_EQ(w.scenes().activeSceneIndex(), 1);
        EXPECT_EQ(s.shownGroups(), std::vector<int>{7}) << "the new world's intro";
        EXPECT_EQ(s.sprite(7), "w" + std::to_string(world + 1) + "_intro");
    }
}

TEST(StoryPictures, MissingPictureIsOneErrorLineAndTheGroupShowsWithoutIt) {
    // The game's own story canvas, with world 2's intro picture pointing at no file.
    std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/templates/StoryCanvas.json");
    // The template is changed in memory and written to a temporary root, so the game's own file
    // stays as it is.
    auto tpl = nlohmann::json::parse(in);
    for (auto& c : tpl["components"])
        if (c["type"] == "Animation_SC") c["backgroundAnimationSeven"][1] = "sprites/story/w2_intro_gone.png";
    std::string root = TestWorld::WriteFiles({{"templates/StoryCanvas.json", tpl.dump()}});
    // Declared before the TestWorld, so it is destroyed after it: the folder outlasts the engine
    // that reads from it, and goes even when an assertion ends the test early.
    struct Remove { std::string dir; ~Remove() { std::filesystem::remove_all(dir); } } removeRoot{root};
    TestWorld w({.world = 2, .level = 1, .assetRoot = root});
    ASSERT_TRUE(w.started());
    StoryProbe s(w);
    s.firstLoad();
    // One second of frames would bring out an error repeated on each frame, and it takes the intro
    // past its 0.7 s wait, so that the slide has begun.
    s.stepToReal(1);
    int lines = 0;
    for (auto& e : w.errors()) lines += e.find("w2_intro_gone.png") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(s.shownGroups(), std::vector<int>{7});
    EXPECT_EQ(s.sprite(7), "<none>");
    EXPECT_GT(s.rect(7)->anchoredPosition().y, 0) << "and it still slides";
}
