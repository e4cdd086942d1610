// Screen fitting and the per-world looks: the four adapters on a fixture scene, and the
// game scene's canvases, story panel, grid and home corner on phone, tablet, desktop and
// resized screens.
#include "StoryProbe.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiDrawOrder.h"
#include <filesystem>

using engine::Vec2;
using engine::Vec3;

namespace {

// The adapters on their own: two reference rectangles (one with point anchors, scaled;
// one stretched, whose size field is not its drawn size), an interface image and a world
// picture dressed per world, and two copies of a mesh of which one swaps its material.
const char* kAdaptersScene = R"({"name": "Game", "objects": [
  {"name": "Canvas", "components": [
     {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}, {"type": "RectTransform"}],
   "children": [
     {"name": "PointReference", "scale": [2, 3, 1], "components": [{"type": "RectTransform", "size": [300, 200]}]},
     {"name": "StretchedReference", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -20]}]},
     {"name": "FromPoint", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [5, -6], "size": [10, 10]},
        {"type": "AutoSize_SC", "TransformCamera": "Canvas/PointReference"},
        {"type": "AutoSizePanelAnimatio_SC", "TransformCamera": "Canvas/PointReference"}]},
     {"name": "FromStretched", "components": [
        {"type": "RectTransform", "size": [10, 10]},
        {"type": "AutoSize_SC", "TransformCamera": "Canvas/StretchedReference"}]},
     {"name": "Backdrop", "components": [
        {"type": "RectTransform"}, {"type": "Image", "sprite": "sprites/ui/panel.png"},
        {"type": "SwapImageBackroundGame_SC", "backgroundWord": ["sprites/bg/game_w1.png", "sprites/bg/game_w2.png",
          "sprites/bg/game_w3.png", "sprites/bg/game_w4.png", "sprites/bg/game_w5.png"]}]}]},
  {"name": "WorldBackdrop", "components": [
     {"type": "SpriteRenderer", "sprite": "sprites/ui/panel.png"},
     {"type": "SwapImageBackroundGame_SC", "backgroundWord": ["sprites/bg/game_w1.png", "sprites/bg/game_w2.png",
       "sprites/bg/game_w3.png", "sprites/bg/game_w4.png", "sprites/bg/game_w5.png"]}]},
  {"name": "Block", "components": [
     {"type": "MeshFilter", "mesh": "meshes/cube.obj"}, {"type": "MeshRenderer", "material": "materials/goal_w1.json"},
     {"type": "AutoSwapMaterial", "materialWorlds": ["materials/block_w1.json", "materials/block_w2.json",
       "materials/block_w3.json", "materials/block_w4.json", "materials/block_w5.json"]}]},
  {"name": "Neighbour", "components": [
     {"type": "MeshFilter", "mesh": "meshes/cube.obj"}, {"type": "MeshRenderer", "material": "materials/goal_w1.json"}]}
]})";

struct FixtureRoot {
    FixtureRoot(const std::string& file, const std::string& text) : dir(TestWorld::WriteFiles({{file, text}})) {}
    FixtureRoot(const FixtureRoot&) = delete;
    ~FixtureRoot() { std::filesystem::remove_all(dir); }
    std::string dir;
};

template <class T> T* On(TestWorld& w, const std::string& name) {
    engine::Object* o = w.find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

TEST(ScreenFit, AdaptersCopyTheFieldAndDressForTheSelectedWorld) {
    FixtureRoot root("scenes/Game.json", kAdaptersScene);
    for (int world : {0, 1, 4, 5, 6}) {
        SCOPED_TRACE("world " + std::to_string(world));
        // The command line takes worlds 1 to 5 only: another world is selected by code.
        TestWorld w({.world = 1, .level = 1, .assetRoot = root.dir});
        ASSERT_TRUE(w.started());
        w.frames(2);
        if (world != 1) StoryProbe(w).reload(world, 1);

        auto* fromPoint = On<engine::RectTransform>(w, "FromPoint");
        EXPECT_EQ(fromPoint->sizeDelta(), Vec2(300, 200));
        EXPECT_EQ(fromPoint->transform().localScale(), Vec3(2, 3, 1));
        EXPECT_EQ(fromPoint->anchoredPosition(), Vec2(5, -6)) << "position, anchors and pivot stay";
        EXPECT_EQ(fromPoint->pivot(), Vec2(0, 1));
        EXPECT_EQ(fromPoint->anchorMin(), Vec2(0, 1));
        auto* stretched = On<engine::RectTransform>(w, "StretchedReference");
        EXPECT_EQ(stretched->size(), Vec2(1240, 700));
        EXPECT_EQ(On<engine::RectTransform>(w, "FromStretched")->sizeDelta(), Vec2(-40, -20)) << "the field, not the drawn size";

        bool dressed = world >= 1 && world <= 5;
        std::string k = std::to_string(world);
        EXPECT_EQ(StoryProbe::spriteOf(w.find("Backdrop")), dressed ? "game_w" + k : "panel");
        const engine::Texture* picture = On<engine::SpriteRenderer>(w, "WorldBackdrop")->sprite();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(engine::Assets::StemOf(picture->path()), dressed ? "game_w" + k : "panel");
        auto* kept = engine::Assets::Get<engine::Material>("materials/goal_w1.json");
        EXPECT_EQ(On<engine::MeshRenderer>(w, "Block")->sharedMaterial(),
                  dressed ? engine::Assets::Get<engine::Material>("materials/block_w" + k + ".json") : kept);
        EXPECT_EQ(On<engine::MeshRenderer>(w, "Neighbour")->sharedMaterial(), kept) << "only its own renderer";
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
}

TEST(ScreenFit, DeleteThisSendsThePlayerToTheMenu) {
    FixtureRoot root("scenes/Game.json", R"({"name": "Game", "objects": [{"name": "Away", "components": [{"type": "DeleteThis"}]}]})");
    TestWorld w({.world = 1, .level = 1, .assetRoot = root.dir});
    w.frames(1);
    EXPECT_EQ(w.scenes().activeSceneIndex(), 1);
    w.frames(1);
    EXPECT_EQ(engine::Scenes::ActiveName(), "MainMenu");
}

TEST(ScreenFit, TheGameSceneTakesEachWorldsLook) {
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        TestWorld w({.world = world, .level = 1});
        w.frames(3);
        std::string k = std::to_string(world);
        const engine::Texture* backdrop = On<engine::SpriteRenderer>(w, "Background")->sprite();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(engine::Assets::StemOf(backdrop->path()), "game_w" + k);
        auto* block = engine::Assets::Get<engine::Material>("materials/block_w" + k + ".json");
        auto* tile = engine::Assets::Get<engine::Material>("materials/tile_w" + k + ".json");
        int blocks = 0, tiles = 0;
        for (auto& o : w.scenes().objects()) {
            if (!o->alive()) continue;
            auto* r = o->GetComponent<engine::MeshRenderer>();
            if (o->name() == "CubeBase") blocks += r && r->sharedMaterial() == block;
            if (o->name() == "Tile") tiles += r && r->sharedMaterial() == tile;
        }
        EXPECT_EQ(blocks, int(w.findAll("CubeBase").size()));
        EXPECT_GT(blocks, 0);
        EXPECT_EQ(tiles, int(w.findAll("GridTile").size()));
    }
}

namespace {

// The screen rectangle of an interface rectangle (overlay canvases lay out in pixels).
std::pair<Vec2, Vec2> ScreenRect(engine::RectTransform* rt) {
    auto c = rt->worldCorners();
    return {{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)}, {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}};
}

// The screen rectangle that the grid's cells (their centres, one unit apart) span.
std::pair<Vec2, Vec2> GridOnScreen(TestWorld& w) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    engine::Camera* cam = engine::Camera::main();
    for (auto* tile : w.findAll("GridTile")) {
        Vec3 p = tile->transform().position();
        for (float dx : {-0.5f, 0.5f})
            for (float dy : {-0.5f, 0.5f}) {
                Vec3 s = cam->WorldToScreenPoint({p.x + dx, p.y + dy, p.z});
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
            }
    }
    return {lo, hi};
}

// The screen rectangle of the frame picture around the grid, where the camera draws it (at
// its depth, slanted).
std::pair<Vec2, Vec2> FrameOnScreen(TestWorld& w) {
    engine::Camera* cam = engine::Camera::main();
    auto* frame = w.find("GridFrame");
    Vec3 p = frame->transform().position();
    Vec2 half = frame->GetComponent<engine::SpriteRenderer>()->size() * 0.5f;
    Vec3 slant = cam->obliqueOffset(cam->WorldToScreenPoint(p).z);
    Vec3 lo = cam->WorldToScreenPoint(Vec3{p.x - half.x, p.y - half.y, p.z} + slant);
    Vec3 hi = cam->WorldToScreenPoint(Vec3{p.x + half.x, p.y + half.y, p.z} + slant);
    return {{lo.x, lo.y}, {hi.x, hi.y}};
}

bool Overlap(std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
}

void SetScreen(Vec2 size) {
    engine::Camera::SetScreenSize(size);
    engine::UiCamera::SetScreenSize(size);
}

}  // namespace

TEST(ScreenFit, StoryPanelGridAndHomeCornerFitEveryScreen) {
    struct Case {
        const char* name;
        Vec2 atStart;
        Vec2 resizedTo;  // a desktop window resized while the level runs; 0 0: none
    };
    const Case cases[] = {
        {"desktop 16:9", {1280, 720}, {}},
        {"phone 19.5:9", {2340, 1080}, {}},
        {"tablet 4:3", {1024, 768}, {}},
        {"window made wide and low", {1280, 720}, {1700, 640}},
        {"window made square", {1280, 720}, {800, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string size = std::to_string(int(c.atStart.x)) + "x" + std::to_string(int(c.atStart.y));
        TestWorld w({.world = 2, .level = 4, .extraArgs = {"--size", size}});
        StoryProbe s(w);
        s.firstLoad();
        Vec2 screen = c.atStart;
        std::pair<Vec2, Vec2> full{{0, 0}, screen};

        // The story panel is the screen; its intro picture and closed curtain cover it.
        EXPECT_EQ(ScreenRect(s.panel()->GetComponent<engine::RectTransform>()), full);
        EXPECT_EQ(ScreenRect(s.rect(7)), full);
        s.stepToReal(3);
        s.story()->AnimationSixCloseLevel();
        s.stepToReal(5.1);
        auto left = ScreenRect(s.rect(6, 0)), right = ScreenRect(s.rect(6, 1));
        for (float v : {left.first.x, left.first.y, right.first.y}) EXPECT_NEAR(v, 0, 0.05f);
        EXPECT_NEAR(left.second.x, right.first.x, 0.05f);
        for (Vec2 v : {left.second, right.second}) EXPECT_NEAR(v.y, screen.y, 0.05f);
        EXPECT_NEAR(right.second.x, screen.x, 0.05f);

        if (c.resizedTo.x > 0) {
            SetScreen(c.resizedTo);
            screen = c.resizedTo;
            w.frames(2);
        }
        // The grid is whole on the screen and clear of the home corner, which sits in the
        // top-left corner above every story picture.
        auto grid = GridOnScreen(w);
        EXPECT_GE(grid.first.x, 0);
        EXPECT_GE(grid.first.y, 0);
        EXPECT_LE(grid.second.x, screen.x);
        EXPECT_LE(grid.second.y, screen.y);
        // The home and mute buttons make one column left of the frame: one centre line, and
        // a margin from the screen's edges, from the frame and from each other.
        auto home = ScreenRect(w.find("HomeButtonSlot")->GetComponent<engine::RectTransform>());
        auto mute = ScreenRect(w.find("ButtonMute")->GetComponent<engine::RectTransform>());
        float margin = 8 * w.find("HomeCanvas")->GetComponent<engine::Canvas>()->scaleFactor();
        EXPECT_NEAR(home.first.x + home.second.x, mute.first.x + mute.second.x, 0.1f) << "one centre line";
        EXPECT_GE(mute.first.y, 0);
        EXPECT_GE(home.first.y, mute.second.y + margin) << "apart from each other";
        if (c.resizedTo.x == 0) {  // the three shapes the layout is made for
            auto frame = FrameOnScreen(w);
            for (auto r : {home, mute}) {
                EXPECT_GE(r.first.x, margin) << "from the left edge";
                EXPECT_LE(r.second.y, screen.y - margin) << "from the top edge";
                EXPECT_FALSE(Overlap({r.first - Vec2{margin, margin}, r.second + Vec2{margin, margin}}, frame)) << "from the frame";
            }
        }
        // Nothing drawn on the home canvas covers the grid or leaves the screen.
        for (engine::Graphic* g : engine::UiDrawOrder::GraphicsOf(*w.find("HomeCanvas")->GetComponent<engine::Canvas>())) {
            auto r = ScreenRect(g->rectTransform());
            EXPECT_FALSE(Overlap(r, grid)) << g->object().path();
            EXPECT_GE(r.first.x, 0) << g->object().path();
            EXPECT_LE(r.second.y, screen.y) << g->object().path();
        }
        auto canvases = engine::UiDrawOrder::Canvases();
        ASSERT_GE(canvases.size(), 2u);
        EXPECT_EQ(canvases[canvases.size() - 2]->object().name(), "WordCanvas");
        EXPECT_EQ(canvases.back()->object().name(), "HomeCanvas");
        if (c.resizedTo.x > 0) SetScreen({1280, 720});
    }
}
