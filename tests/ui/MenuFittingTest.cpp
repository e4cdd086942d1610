// The menu and the world selection screen on a 16:9 window, a 19.5:9 phone and a 4:3
// tablet: every essential control lies inside the screen, no two of them overlap, and
// each one shows its own picture where the layout puts it.
#include "MenuScreen.h"
#include "maker/MyLevelsScreen_SC.h"
#include "platform/scene/Assets.h"
#include "progress/MyLevels.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/SetLevelUi_SC.h"
#include "ui/UiMenu_SC.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

using namespace engine;
using menu::Get;

namespace {

const std::string kHome = "Canvas/PanelHome/", kWorld = "Canvas/PanelWord/", kMine = "Canvas/PanelMyLevels/Card/",
                  kEditor = "Canvas/PanelEditor/Board/";

// Screen pixels (origin bottom left) covered by a rectangle of `t`'s local space.
Rect OnScreen(const Transform& t, Rect local) {
    Mat4 m = t.localToWorld();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 c : {local.min, local.max(), Vec2{local.min.x, local.max().y}, Vec2{local.max().x, local.min.y}}) {
        Vec3 p = m.transformPoint({c.x, c.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

// A sprite's pixels as its file holds them; rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    explicit Picture(const std::string& file) {
        int n = 0;
        if (unsigned char* data = stbi_load(file.c_str(), &width, &height, &n, 4)) {
            rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
            stbi_image_free(data);
        } else {
            width = height = 0;
        }
    }
    // The mean over the texels around (u, v) (v up) that one screen pixel `span` texels
    // wide covers, as drawing it smaller averages them: straight colour and coverage.
    Color around(float u, float v, Vec2 span) const {
        const int x0 = std::clamp(static_cast<int>(u * width - span.x * 0.5f), 0, width - 1);
        const int x1 = std::clamp(static_cast<int>(u * width + span.x * 0.5f), x0, width - 1);
        const int y0 = std::clamp(static_cast<int>((1 - v) * height - span.y * 0.5f), 0, height - 1);
        const int y1 = std::clamp(static_cast<int>((1 - v) * height + span.y * 0.5f), y0, height - 1);
        float r = 0, g = 0, b = 0, a = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                const float pa = p[3] / 255.0f;
                r += p[0] / 255.0f * pa, g += p[1] / 255.0f * pa, b += p[2] / 255.0f * pa, a += pa;
            }
        const float n = static_cast<float>((x1 - x0 + 1) * (y1 - y0 + 1));
        return a > 0 ? Color{r / a, g / a, b / a, a / n} : Color{0, 0, 0, 0};
    }
};

// Inside the screen and apart from each other, by the rectangles the layout gives them.
void ExpectLaidOut(const std::vector<std::string>& controls, Vec2 screen) {
    std::vector<Rect> rects;
    for (const std::string& path : controls) {
        auto* rt = Get<RectTransform>(path);
        ASSERT_TRUE(rt && menu::Shown(path)) << path << " is shown";
        const Rect r = OnScreen(rt->transform(), rt->rect());
        EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.max().x <= screen.x + 0.5f && r.max().y <= screen.y + 0.5f)
            << path << " from (" << r.min.x << ", " << r.min.y << ") to (" << r.max().x << ", " << r.max().y << ")";
        rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect &a = rects[i], &b = rects[j];
            const float across = std::min(a.max().x, b.max().x) - std::max(a.min.x, b.min.x);
            const float up = std::min(a.max().y, b.max().y) - std::max(a.min.y, b.min.y);
            EXPECT_FALSE(across > 0.5f && up > 0.5f) << controls[i] << " overlaps " << controls[j];
        }
}

// On a grid over each control's drawn picture, where the sprite is solid: the screen shows
// the sprite's colour (tinted, over what lies behind) and, mostly, not what lies behind.
void ExpectDrawn(TestWorld& w, const std::vector<std::string>& controls, const std::string& name) {
    // What a button carries over its picture (a level's number, ring and stars, the world's
    // star count) is not its sprite: hidden for the look at the sprite.
    std::vector<engine::Object*> marks;
    for (std::string path : controls) {
        if (path.ends_with("/Locked")) path.resize(path.size() - 7);
        for (const char* mark : {"/Number", "/Ring", "/Stars", "/WorldStars", "/Look", "/Name", "/Verdict", "/Par", "/Chosen", "/Words",
                                 "/Mark", "/Icon"})
            if (engine::Object* o = menu::At(path + mark); o && o->activeSelf()) marks.push_back(o), o->SetActive(false);
    }
    const menu::Shot shot = menu::TakeShot(w, name);
    std::vector<Color> tints;
    for (const std::string& path : controls) {
        auto* image = Get<Image>(path);
        tints.push_back(image->color());
        image->setColor({0, 0, 0, 0});
    }
    const menu::Shot behind = menu::TakeShot(w, name + "-behind");
    for (size_t i = 0; i < controls.size(); ++i) Get<Image>(controls[i])->setColor(tints[i]);
    for (engine::Object* o : marks) o->SetActive(true);
    ASSERT_TRUE(shot.ok() && behind.ok());

    constexpr int kGrid = 12;
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* image = Get<Image>(controls[i]);
        ASSERT_TRUE(image->sprite()) << controls[i];
        const Picture picture(Assets::Resolve("sprites/ui/" + image->sprite()->name() + ".png"));
        ASSERT_GT(picture.width, 0) << controls[i];
        const Rect drawn = OnScreen(image->transform(), image->drawnRect());
        const Vec2 span{picture.width / drawn.size.x, picture.height / drawn.size.y};
        int solid = 0, matching = 0, standingOut = 0;
        for (int gy = 0; gy < kGrid; ++gy)
            for (int gx = 0; gx < kGrid; ++gx) {
                const float u = (gx + 0.5f) / kGrid, v = (gy + 0.5f) / kGrid;
                const Color texel = picture.around(u, v, span);
                if (texel.a < 0.95f) continue;
                const Vec2 at = drawn.min + Vec2{u * drawn.size.x, v * drawn.size.y};
                const Color back = behind.at(at), seen = shot.at(at);
                const float a = texel.a * tints[i].a;
                const Color want{back.r + (texel.r * tints[i].r - back.r) * a, back.g + (texel.g * tints[i].g - back.g) * a,
                                 back.b + (texel.b * tints[i].b - back.b) * a, 1};
                ++solid;
                if (menu::Distance(seen, want) < 0.1f) ++matching;
                if (menu::Distance(seen, back) > 0.05f) ++standingOut;
            }
        ASSERT_GE(solid, kGrid * kGrid / 8) << controls[i] << ": enough of the sprite is solid";
        EXPECT_GE(matching, solid * 3 / 4) << controls[i] << ": its sprite's colours, " << matching << " of " << solid;
        EXPECT_GE(standingOut, solid / 2) << controls[i] << ": stands out from behind, " << standingOut << " of " << solid;
    }
}

// What shows of each control: a closed level button is covered by its frosted face.
std::vector<std::string> Faces(const std::vector<std::string>& controls) {
    std::vector<std::string> faces;
    for (const std::string& path : controls) faces.push_back(menu::Shown(path + "/Locked") ? path + "/Locked" : path);
    return faces;
}

}  // namespace

TEST(MenuFitting, EssentialControlsFitEachScreenShape) {
    const std::vector<std::string> menuControls = {kHome + "Title",      kHome + "ButtonPlay", kHome + "ButtonMake", kHome + "ButtonInfo",
                                                   kHome + "ButtonDelete", kHome + "ButtonMute", kHome + "ButtonQuit",
                                                   kHome + "ButtonLanguage"};
    // My levels with a second page, and the editor: what they show of their pictures, and
    // what they lay out whose pictures are a world's (the grid, the panel's blocks).
    std::vector<std::string> mineControls = {kMine + "ButtonNext", kMine + "ButtonClose"};
    for (int slot = 1; slot <= 9; ++slot) mineControls.push_back(kMine + "Levels/Level" + std::to_string(slot));
    for (const char* b : {"New", "Open", "Copy", "Delete", "Play", "AddCode"}) mineControls.push_back(kMine + "Actions/Button" + b);
    // (Undo, redo and share are greyed on a level just opened; the looks' pictures, shrunk
    // eight times, are not read back texel for texel.)
    std::vector<std::string> editorDrawn = {kEditor + "ButtonBack", kEditor + "ButtonTry"};
    for (const char* tool : {"Block", "Penguin", "Goal", "Eraser"}) editorDrawn.push_back(kEditor + "Palette/Tool" + tool);
    std::vector<std::string> editorLaidOut = editorDrawn;
    for (int look = 1; look <= 5; ++look) editorLaidOut.push_back(kEditor + "Looks/Look" + std::to_string(look));
    for (const char* more : {"Title", "ButtonUndo", "ButtonRedo", "ButtonShare", "Grid", "Verdict", "BlocksCount"})
        editorLaidOut.push_back(kEditor + more);
    for (const std::string_view kind : LevelDraft::Kinds()) editorLaidOut.push_back(kEditor + "Kinds/" + std::string(kind));
    LevelDraft playable = LevelDraft::New();
    playable.Paint(4, 0, LevelDraft::Cell::Penguin);
    playable.Paint(4, 7, LevelDraft::Cell::Goal);
    MyLevels ten;
    ten.levels.assign(10, playable);
    std::vector<std::string> worldControls = {kWorld + "ButtonCenter", kWorld + "ButtonHome"};
    for (int level = 1; level <= 9; ++level) worldControls.push_back(kWorld + "Levels/Level" + std::to_string(level));
    struct Screen {
        int width, height;
    };
    for (const Screen s : {Screen{1280, 720}, Screen{2340, 1080}, Screen{1024, 768}}) {
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        SCOPED_TRACE(size);
        const Vec2 screen{static_cast<float>(s.width), static_cast<float>(s.height)};
        const std::string data = TestWorld::TempDir("fitting");
        ASSERT_TRUE(ten.Save(data + "/MyLevels.txt"));
        TestWorld w({.extraArgs = {"--size", size, "--screenshot", "/dev/null"}, .dataDir = data});
        ASSERT_TRUE(w.started());

        // The first launch's held layout, then the one the play button moves into.
        for (const double time : {5.0, 15.0}) {
            SCOPED_TRACE("the menu at " + std::to_string(time) + " s");
            menu::StepTo(w, time);
            ExpectLaidOut(menuControls, screen);
            ExpectDrawn(w, menuControls, "menu");
        }

        // The selection screen as the play button opens it: world 1 has only the right
        // arrow, world 2 both.
        w.get<UiMenu_SC>()->OpenClosePanelWord(false);
        w.get<UiMenu_SC>()->OpenClosePanelHome(true);
        w.frames(2);
        std::vector<std::string> controls = worldControls;
        controls.push_back(kWorld + "ButtonRight");
        {
            SCOPED_TRACE("world 1");
            EXPECT_FALSE(menu::Shown(kWorld + "ButtonLeft"));
            ExpectLaidOut(controls, screen);
            ExpectDrawn(w, Faces(controls), "world1");
        }
        Get<SetLevelUi_SC>("Canvas/PanelWord")->SwapWord(true);
        w.frames(2);
        controls.push_back(kWorld + "ButtonLeft");
        {
            SCOPED_TRACE("world 2");
            ExpectLaidOut(controls, screen);
            ExpectDrawn(w, Faces(controls), "world2");
            // The marks of a new record: the ring round level 1 (its soft rim reaches into the
            // gaps between the buttons) within the screen, the locks of levels 3 to 9 also
            // clear of the other controls (a lock may stand out of its own button).
            ExpectLaidOut({kWorld + "Levels/Level1/Ring"}, screen);
            for (int level = 3; level <= 9; ++level) {
                const std::string button = kWorld + "Levels/Level" + std::to_string(level);
                std::vector<std::string> apart = {button + "/Locked/Lock"};
                for (const std::string& c : controls)
                    if (c != button) apart.push_back(c);
                ExpectLaidOut(apart, screen);
            }
        }
        w.get<UiMenu_SC>()->OpenClosePanelWord(true);
        w.get<MyLevelsScreen_SC>()->Open(false);
        w.get<MyLevelsScreen_SC>()->Choose(0);  // every action open
        w.frames(2);
        {
            SCOPED_TRACE("my levels");
            ExpectLaidOut(mineControls, screen);
            ExpectDrawn(w, mineControls, "mine");
        }
        w.get<MyLevelsScreen_SC>()->OpenLevel();
        w.frames(2);
        {
            SCOPED_TRACE("the editor");
            ExpectLaidOut(editorLaidOut, screen);
            ExpectDrawn(w, editorDrawn, "editor");
        }
    }
}
