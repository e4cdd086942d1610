// What leads the player in the game scene: world 1's first level teaches the two moves
// until it has been won, the hint button comes after two failed attempts in a row and
// shows the stored solution's blocks as ghosts, one a press, and the label names the level
// and its par; all driven by replayed touches on the real game.
#include "core/KeptBlocks.h"
#include "gameplay/AttemptRecord.h"
#include "gameplay/FirstLevelGuide_SC.h"
#include "gameplay/HintButton_SC.h"
#include "gameplay/Player_SC.h"
#include "level/DataReader_SC.h"
#include "platform/app/EngineServices.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "progress/ItemPlayer_SC.h"
#include "support/BlockLevel.h"
#include "ui/WorldAnchor_SC.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

using namespace engine;

namespace {

Object* Named(const std::string& path) {
    for (auto& o : SceneManager::current().objects())
        if (o->alive() && o->path() == path) return o.get();
    return nullptr;
}
bool Shown(const std::string& path) {
    Object* o = Named(path);
    return o && o->activeInHierarchy();
}
RectTransform* RectOf(const std::string& path) {
    Object* o = Named(path);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}
// Canvas units between a rectangle's pivot and a point of the level.
float Apart(const std::string& path, Vec3 world) {
    RectTransform* r = RectOf(path);
    Vec2 at;
    if (!r || !WorldAnchor_SC::CanvasPoint(*r, world, at)) return 1e9f;
    const Vec2 d = r->anchoredPosition() - at;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

std::string Replay(const Touches& t) {
    const std::string dir = TestWorld::TempDir("replay");
    std::ofstream(dir + "/touches.replay") << t.text;
    return dir + "/touches.replay";
}

const std::string kHand = "GuideCanvas/Guide/Hand", kTapHint = "GuideCanvas/Guide/TapHint";
const std::string kHint = "GuideCanvas/ButtonHint", kLabel = "GuideCanvas/LevelLabel";
const Vec3 kPenguin{0, -3, 0};  // world 1 and 2, level 1

}  // namespace

TEST(FirstLevelGuide, TeachesTheMovesUntilWorldOnesFirstLevelIsWon) {
    const std::string dir = TestWorld::TempDir("progress");
    const Vec2 icon = IconSlot(0), cell{4, 0};  // the stored solution's first block
    Touches t;
    t.drag(6.0, icon, cell).tap(9.0, {kPenguin.x, kPenguin.y});
    {
        TestWorld w({.world = 1, .level = 1, .extraArgs = {"--replay", Replay(t)}, .dataDir = dir});
        ASSERT_TRUE(w.started());
        w.seconds(1.5);
        EXPECT_FALSE(Shown(kHand)) << "not over the intro picture";
        // After the intro: strokes from the icon to the cell, again and again.
        w.seconds(2.5);
        float nearIcon = 1e9f, nearCell = 1e9f;
        while (w.running() && Time::time() < 5.9) {
            ASSERT_TRUE(Shown(kHand));
            nearIcon = std::min(nearIcon, Apart(kHand, {icon.x, icon.y, 0}));
            nearCell = std::min(nearCell, Apart(kHand, {cell.x, cell.y, 0}));
            w.frames(1);
        }
        EXPECT_LT(nearIcon, 2.0f) << "the stroke starts on the first icon";
        EXPECT_LT(nearCell, 2.0f) << "and ends on the solution's cell";
        EXPECT_FALSE(Shown(kTapHint));

        // The drag at 6 s goes through the hand and picks the block up: the hand goes.
        w.seconds(0.2);
        EXPECT_FALSE(FindObjectsOfType<CubeMovement_SC>().empty()) << "touches pass through the hand";
        EXPECT_FALSE(Shown(kHand));
        // Landed: the bubble points at the penguin until the tap at 9 s.
        w.seconds(2.5);
        ASSERT_TRUE(Shown(kTapHint));
        EXPECT_LT(Apart(kTapHint, kPenguin + Vec3{0, 0.75f, 0}), 2.0f);
        w.seconds(0.5);
        EXPECT_FALSE(Shown(kTapHint));
        EXPECT_FALSE(Shown(kHand));

        // The win moves on to level 2; level 1 played again in this run teaches nothing.
        ASSERT_TRUE(w.until([] { return DataReader_SC::Instance()->getSelectedLevel() == 2; }, 15));
        DataReader_SC::Instance()->SetSelectedLevel(1);
        Scenes::Load(1);
        w.seconds(5);
        EXPECT_EQ(FindObjectsOfType<FirstLevelGuide_SC>().front()->step(), FirstLevelGuide_SC::Step::Off);
        EXPECT_FALSE(Shown(kHand));
        // World 1's level 2 won as well: the file tells the next start that level 1 is done
        // (a new record holds level 1 as collected from the start, so its own entry cannot).
        ItemPlayer_SC::Instance()->GetItem(2);
    }
    {
        TestWorld w({.world = 1, .level = 1, .dataDir = dir});
        ASSERT_TRUE(w.started());
        w.seconds(5);
        EXPECT_EQ(FindObjectsOfType<FirstLevelGuide_SC>().front()->step(), FirstLevelGuide_SC::Step::Off);
        EXPECT_FALSE(Shown(kHand));
        EXPECT_FALSE(Shown(kTapHint));
    }
    std::filesystem::remove_all(dir);
}

namespace {

// An RGBA screenshot of the frame on screen now; rows from the top.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Screen pixel, origin bottom left.
    Color at(Vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
        const std::uint8_t* c = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
    }
};
Shot TakeShot(TestWorld& w, const std::string& name) {
    Shot s;
    const std::string path = w.dataDir() + "/" + name + ".png";
    if (!w.engine().services().screenshot(path)) return s;
    int n = 0;
    if (unsigned char* data = stbi_load(path.c_str(), &s.width, &s.height, &n, 4)) {
        s.rgba.assign(data, data + static_cast<size_t>(s.width) * s.height * 4);
        stbi_image_free(data);
    }
    return s;
}
float Difference(Color a, Color b) { return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}); }

Vec2 ScreenOf(Vec3 world) {
    const Vec3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Screen pixels covered by an interface rectangle: overlay canvases lay out in pixels,
// the world-space panel in level units.
Rect OnScreen(const RectTransform& r, bool inTheLevel = false) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vec3& c : r.worldCorners()) {
        const Vec2 p = inTheLevel ? ScreenOf(c) : Vec2{c.x, c.y};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

}  // namespace

TEST(HintButton, ComesAfterTwoFailsInARowAndShowsTheSolutionOneGhostAPress) {
    // World 2, level 4: two gaps, the solution a square let go over each (cells (2, 0) and
    // (5, 0)); the ghosts stand where those come to rest, in the gaps.
    const Vec2 hint = {10.05f, -5.85f};
    Touches t;
    t.tap(3.5, {kPenguin.x, kPenguin.y}).tap(12.0, {kPenguin.x, kPenguin.y});
    t.tap(20.5, hint).tap(21.5, hint).tap(22.5, hint);
    TestWorld w({.world = 2, .level = 4, .extraArgs = {"--replay", Replay(t), "--screenshot", "/dev/null"}});
    ASSERT_TRUE(w.started());
    w.seconds(3);
    EXPECT_FALSE(Shown(kHint));
    EXPECT_EQ(Named(kLabel + "/Words")->GetComponent<Text>()->text(), "World 2 \u00b7 Level 4     Par 2");
    w.seconds(7.5);  // one fail, the level again
    EXPECT_EQ(AttemptRecord::FailsInARow(2, 4), 1);
    EXPECT_FALSE(Shown(kHint)) << "one fail is not enough";
    w.seconds(9.5);  // the second
    EXPECT_EQ(AttemptRecord::FailsInARow(2, 4), 2);
    ASSERT_TRUE(Shown(kHint));

    auto* button = FindObjectsOfType<HintButton_SC>().front();
    const Vec3 cells[] = {{2, -4, 0}, {5, -4, 0}};
    for (int press = 1; press <= 3; ++press) {
        w.seconds(1);
        SCOPED_TRACE("press " + std::to_string(press));
        const size_t ghosts = std::min(press, 2);
        ASSERT_EQ(button->Ghosts().size(), ghosts) << "one block a press, as many as the solution has";
        EXPECT_TRUE(FindObjectsOfType<CubeMovement_SC>().empty()) << "a hint places nothing";
        for (size_t i = 0; i < ghosts; ++i)
            EXPECT_LT((button->Ghosts()[i]->transform().position() - cells[i]).length(), 0.01f) << "at rest in gap " << i + 1;
        for (auto& g : button->Ghosts()) {
            // Unlike the drop preview's ghost (a see-through copy of the block): an outline
            // in one flat colour, with the hint's bulb in it.
            const Material* look = g->GetComponent<MeshRenderer>()->material();
            EXPECT_EQ(look->texture, nullptr);
            EXPECT_FALSE(look->lit);
            EXPECT_EQ(look->color.a, 1);
            ASSERT_EQ(g->transform().children().size(), 1u);
            auto* bulb = g->transform().children()[0]->object().GetComponent<SpriteRenderer>();
            ASSERT_NE(bulb, nullptr);
            EXPECT_EQ(bulb->sprite(), Assets::Get<Sprite>("sprites/ui/btn_hint.png")->texture());
        }
        // On screen: each ghost shows at its cell, and nothing else changes there.
        const Shot with = TakeShot(w, "hint");
        for (auto& g : button->Ghosts()) g->SetActive(false);
        const Shot without = TakeShot(w, "nohint");
        for (auto& g : button->Ghosts()) g->SetActive(true);
        ASSERT_TRUE(with.width > 0 && without.width > 0);
        for (size_t i = 0; i < 2; ++i) {
            const Vec2 p = ScreenOf(cells[i]);
            EXPECT_EQ(Difference(with.at(p), without.at(p)) > 0.05f, i < ghosts) << "cell " << cells[i].x;
        }
        EXPECT_LT(Difference(with.at(ScreenOf({3.5f, 0, 0})), without.at(ScreenOf({3.5f, 0, 0}))), 0.01f);
    }
}

// With the solution's first block already placed where it rests (kept from a fail), the
// first press shows the second: a hint shows what is still missing.
TEST(HintButton, ShowsTheFirstBlockNoPlacedBlockMatches) {
    TestWorld w({.world = 2, .level = 4});  // two gaps, a square for each
    ASSERT_TRUE(w.started());
    w.frames(3);
    AttemptRecord::Failed(2, 4);
    AttemptRecord::Failed(2, 4);
    KeptBlocks::Keep(2, 4, {{"P_Square", {2, -4, 0}}});
    w.scenes().LoadNow(1);  // the attempt after the second fail
    w.frames(3);
    auto buttons = FindObjectsOfType<HintButton_SC>();
    ASSERT_FALSE(buttons.empty());
    buttons.front()->ShowNextHint();
    ASSERT_EQ(buttons.front()->Ghosts().size(), 1u);
    EXPECT_LT((buttons.front()->Ghosts()[0]->transform().position() - Vec3{5, -4, 0}).length(), 0.01f) << "the second gap's";
    buttons.front()->ShowNextHint();
    EXPECT_EQ(buttons.front()->Ghosts().size(), 1u) << "nothing more is missing";
}

TEST(LevelLabelAndHint, FitEachScreenShapeBesideTheGridAndThePanel) {
    struct Screen {
        int width, height;
    };
    for (const Screen s : {Screen{1280, 720}, Screen{2340, 1080}, Screen{1024, 768}}) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        SCOPED_TRACE(size);
        // World 5's level 9 fills the panel most: eight icons, four rows.
        TestWorld w({.world = 5, .level = 9, .extraArgs = {"--size", size, "--screenshot", "/dev/null"}});
        ASSERT_TRUE(w.started());
        AttemptRecord::Failed(5, 9);
        AttemptRecord::Failed(5, 9);
        w.seconds(4);  // the hint button waits for two fails; past the intro
        ASSERT_TRUE(Shown(kHint) && Shown(kLabel));
        EXPECT_EQ(Named(kLabel + "/Words")->GetComponent<Text>()->text(), "World 5 \u00b7 Level 9     Par 6");

        const Rect frame{ScreenOf({-0.9f, -5.9f, 0}), ScreenOf({7.9f, 0.9f, 0}) - ScreenOf({-0.9f, -5.9f, 0})};
        std::vector<std::pair<std::string, Rect>> others = {
            {"the grid's frame", frame},
            {"home", OnScreen(*RectOf("HomeCanvas/HomeButtonSlot/ButtonHome"))},
            {"mute", OnScreen(*RectOf("HomeCanvas/ButtonMute"))}};
        for (Transform* icon : w.find("BlockPanel")->transform().children())
            if (auto* r = icon->object().GetComponent<RectTransform>()) others.push_back({"icon " + icon->object().name(), OnScreen(*r, true)});
        ASSERT_GE(others.size(), 10u);
        const Shot shown = TakeShot(w, "guide");
        for (const std::string& path : {kLabel, kHint}) {
            const Rect r = OnScreen(*RectOf(path));
            EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= s.width && r.max().y <= s.height)
                << path << " from (" << r.min.x << ", " << r.min.y << ") to (" << r.max().x << ", " << r.max().y << ")";
            for (auto& [name, o] : others) {
                const float across = std::min(r.max().x, o.max().x) - std::max(r.min.x, o.min.x);
                const float up = std::min(r.max().y, o.max().y) - std::max(r.min.y, o.min.y);
                EXPECT_FALSE(across > 0.5f && up > 0.5f) << path << " overlaps " << name;
            }
            // Its pixels: drawn inside its rectangle, nothing of it outside.
            Named(path)->SetActive(false);
            const Shot hidden = TakeShot(w, "hidden");
            Named(path)->SetActive(true);
            ASSERT_TRUE(shown.width > 0 && hidden.width > 0);
            const Vec2 inside = path == kLabel ? Vec2{r.min.x + 1, r.center().y} : r.center();  // the label's rim
            const Color a = shown.at(inside), b = hidden.at(inside);
            EXPECT_GT(Difference(a, b), 0.1f) << path << " shows at " << inside.x << ", " << inside.y << ": " << a.r << " " << a.g << " " << a.b << " vs " << b.r << " " << b.g << " " << b.b;
            const Vec2 beside[] = {{r.min.x - 3, r.center().y}, {r.max().x + 3, r.center().y},
                                   {r.center().x, r.min.y - 3}, {r.center().x, r.max().y + 3}};
            for (Vec2 p : beside)
                if (p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height) {
                    EXPECT_LT(Difference(shown.at(p), hidden.at(p)), 0.02f) << path << " draws outside itself at " << p.x << ", " << p.y;
                }
        }
        // The label is a glossy plate like the buttons', not a flat box: down its left end,
        // clear of the words, it runs from the gloss through the plate to its rim's shade.
        const Rect label = OnScreen(*RectOf(kLabel));
        float lightest = 0, darkest = 3;
        for (float y = label.min.y + 2; y < label.max().y - 2; y += 1) {
            const Color c = shown.at({label.min.x + label.size.x * 0.06f, y});
            lightest = std::max(lightest, c.r + c.g + c.b);
            darkest = std::min(darkest, c.r + c.g + c.b);
        }
        EXPECT_GT(lightest - darkest, 0.6f) << "the label plate's shades, lightest to darkest";
    }
}

// The retry of a failed first attempt on world 1's first level: the kept block has landed,
// so the bubble points at the penguin while the clear button stands in the left column.
// Neither covers the other on any screen shape, and the bubble stays on screen.
TEST(FirstLevelGuide, TheTapBubbleLeavesTheButtonColumnFree) {
    for (const char* size : {"1280x720", "2340x1080", "1024x768"}) {
        SCOPED_TRACE(size);
        Touches t;
        t.drag(6.0, IconSlot(0), {2, 0}).tap(9.0, {kPenguin.x, kPenguin.y});  // a wall before the gap
        TestWorld w({.world = 1, .level = 1, .extraArgs = {"--replay", Replay(t), "--size", size, "--screenshot", "/dev/null"}});
        ASSERT_TRUE(w.started());
        w.seconds(17);
        ASSERT_EQ(AttemptRecord::FailsInARow(1, 1), 1);
        ASSERT_TRUE(Shown(kTapHint));
        ASSERT_TRUE(Shown("HomeCanvas/ButtonClear")) << "the kept block can be cleared";
        const Rect bubble = OnScreen(*RectOf(kTapHint));
        int width = 0, height = 0;
        std::sscanf(size, "%dx%d", &width, &height);
        EXPECT_TRUE(bubble.min.x >= 0 && bubble.min.y >= 0 && bubble.max().x <= width && bubble.max().y <= height);
        for (const char* button : {"HomeCanvas/HomeButtonSlot/ButtonHome", "HomeCanvas/ButtonMute", "HomeCanvas/ButtonRestart",
                                   "HomeCanvas/ButtonFast", "HomeCanvas/ButtonClear"}) {
            if (!Shown(button)) continue;
            const Rect o = OnScreen(*RectOf(button));
            const float across = std::min(bubble.max().x, o.max().x) - std::max(bubble.min.x, o.min.x);
            const float up = std::min(bubble.max().y, o.max().y) - std::max(bubble.min.y, o.min.y);
            EXPECT_FALSE(across > 0.5f && up > 0.5f) << "the bubble covers " << button;
        }
    }
}
