// The waits between tries, through replayed taps: after a fail, after a win and after a
// level button, a player who keeps tapping plays again within a second and a half, while
// an untouched run keeps the full curtain and pictures; a restart during the walk brings the
// level back at once, with no picture. The cases print their figures (headless seconds).
#include "MenuScreen.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "platform/base/Time.h"
#include "progress/ItemPlayer_SC.h"
#include "support/BlockLevel.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>
#include <optional>

using namespace engine;

namespace {

// A spot of sky with no button on it, in screen pixels (origin bottom left) at 1280 x 720.
const Vec2 kSky{800, 620};
const Vec2 kPenguin{0, -3};  // world units
const LevelGrid kWall = {"........", "........", "........", "P.#.....", "########", "########"};
const LevelGrid kGoal = {"........", "........", "........", "P.G.....", "########", "########"};

std::string TapAt(double t, Vec2 pixel) {
    char line[96];
    std::snprintf(line, sizeof line, "%.3f begin %.0f %.0f\n%.3f end %.0f %.0f\n", t, pixel.x, pixel.y, t + 0.05, pixel.x,
                  pixel.y);
    return line;
}

// The impatient player: a tap on the sky every 0.2 s from `from` to `to`.
std::string TapsOnTheSky(double from, double to) {
    std::string text;
    for (double t = from; t < to; t += 0.2) text += TapAt(t, kSky);
    return text;
}

Player_SC* Walker() {
    Object* penguin = FindWithTag("Player");
    return penguin ? penguin->GetComponent<Player_SC>() : nullptr;
}

Object* PicturePanel() {
    Object* canvas = FindWithTag("WordCanvas");
    Transform* panel = canvas ? canvas->transform().child(0) : nullptr;
    return panel ? &panel->object() : nullptr;
}

// A level the player can play now: the game scene, its penguin not walking, and no story
// picture over it.
bool Playable() {
    Player_SC* walker = Walker();
    Object* panel = PicturePanel();
    return Scenes::ActiveName() != "MainMenu" && walker && !walker->Started() && panel && !panel->activeSelf();
}

struct Measured {
    std::optional<double> seconds;  // from the wait's start to a new attempt playable
    bool pictureShown = false;      // the new attempt opened with a story picture
};

// Steps until `begins` holds (the wait starts), then until a new attempt is playable. The
// seconds are the headless clock's (a fixed 1/60 s a frame), so they count frames, never
// the machine's speed.
Measured Measure(TestWorld& w, const std::function<bool()>& begins) {
    Measured m;
    if (!w.until(begins, 20)) return m;
    const double start = Time::realtime();
    Ref<Object> before(FindWithTag("Player"));
    auto fresh = [&] { return FindWithTag("Player") && FindWithTag("Player") != before.get(); };
    w.until([&] {
        if (fresh() && PicturePanel()) m.pictureShown |= PicturePanel()->activeSelf();
        return fresh() && Playable();
    }, 12);
    if (fresh() && Playable()) m.seconds = Time::realtime() - start;
    return m;
}

}  // namespace

TEST(QuickHandOver, TapsShortenEachWaitAndAnUntouchedRunKeepsIt) {
    struct Case {
        const char* name;
        LevelGrid grid;
        bool fromMenu;  // level 1 chosen in the menu; else a tap on the penguin at 3 s
        bool wins;
        std::function<bool()> begins;
        double tappedAtMost, untouchedAtLeast;
    };
    auto over = [] { return Walker() && Walker()->Over(); };
    const Case cases[] = {
        {"fail -> playable again", kWall, false, false, over, 1.2, 4.5},
        {"win -> the next level playable", kGoal, false, true, over, 1.5, 5.0},
        {"level button -> playable", kWall, true, false, [] { return menu::Shown("Canvas/BlockTouchPanel"); }, 1.5, 3.5},
    };
    for (const Case& c : cases) {
        for (bool tapping : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (tapping ? ", tapping" : ", untouched"));
            std::string taps = c.fromMenu ? TapAt(1.5, menu::kPlayAtStart) + TapAt(2.0, menu::LevelButton(1))
                                          : Touches().tap(3.0, kPenguin).text;
            if (tapping) taps += TapsOnTheSky(c.fromMenu ? 2.3 : 3.3, 14);
            std::optional<TestWorld> menuStart;
            std::optional<BlockLevel> levelStart;
            if (c.fromMenu) {
                menuStart.emplace(TestWorld::Options{
                    .worlds = {{1, LevelTextOf(c.grid)}},
                    .extraArgs = {"--replay", menu::ScratchFiles({{"taps.replay", taps}}) + "/taps.replay"}});
            } else {
                BlockLevel::Setup s;
                s.grid = c.grid;
                s.levels = 2;
                s.touches = taps;
                levelStart.emplace(s);
            }
            TestWorld& w = c.fromMenu ? *menuStart : levelStart->world();
            Measured m = Measure(w, c.begins);
            ASSERT_TRUE(m.seconds.has_value()) << "no new attempt became playable";
            std::printf("[ figure   ] %s, %s: %.2f s\n", c.name, tapping ? "a tap every 0.2 s" : "untouched", *m.seconds);
            if (tapping) EXPECT_LE(*m.seconds, c.tappedAtMost);
            else EXPECT_GE(*m.seconds, c.untouchedAtLeast) << "the curtain and the picture take their time";
            EXPECT_TRUE(m.pictureShown) << "the new attempt still opens with its picture";
            if (c.wins) {
                EXPECT_EQ(DataReader_SC::Instance()->getSelectedLevel(), 2);
            }
        }
    }
}

// Restart during the walk: the curtain shuts in a quarter second and the same level is back
// with no picture over it, about as soon as a restart before the walk.
TEST(QuickHandOver, RestartDuringTheWalkBringsTheLevelBackAtOnce) {
    BlockLevel::Setup s;
    s.grid = {"........", "........", "........", "P.......", "########", "########"};
    s.touches = Touches().tap(3.0, kPenguin).text + TapAt(3.5, {40, 720 - 184});  // the restart button
    BlockLevel level(s);
    Measured m = Measure(level.world(), [] { return Walker() && Walker()->Over(); });
    ASSERT_TRUE(m.seconds.has_value());
    std::printf("[ figure   ] restart during the walk -> playable: %.2f s\n", *m.seconds);
    EXPECT_LE(*m.seconds, 0.5);
    EXPECT_FALSE(m.pictureShown);
    // The next fail is an ordinary one again: its reload shows a picture.
    EXPECT_FALSE(ItemPlayer_SC::Instance()->openOnLevel);
}
