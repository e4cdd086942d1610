// What the player sees, read from headless screenshots: the intro and the closed curtain
// drawn with each world's pictures, and a level of each world on a desktop, a phone and a
// tablet screen with its grid, penguin and block panel whole on screen.
#include "ScreenPicture.h"
#include "StoryProbe.h"
#include "level/PlayerItemImage_CS.h"
#include "support/PlainWorlds.h"
#include "platform/app/EngineServices.h"
#include "platform/render/Camera.h"
#include "platform/scene/Assets.h"
#include <filesystem>

using engine::Vec2;
using engine::Vec3;

namespace {

struct ShotFolder {
    ShotFolder() : dir(TestWorld::TempDir("story-shots")) {}
    ~ShotFolder() { std::filesystem::remove_all(dir); }
    std::string dir;
};

ScreenPicture Shoot(TestWorld& w, const std::string& file) {
    EXPECT_TRUE(w.engine().services().screenshot(file)) << file;
    return ScreenPicture::Read(file);
}

ScreenPicture GamePicture(const std::string& path) { return ScreenPicture::Read(engine::Assets::Resolve(path)); }

std::vector<std::string> Args(const ShotFolder& f, const std::string& size) {
    return {"--screenshot", f.dir + "/at-quit.png", "--size", size};
}

}  // namespace

TEST(StoryScreenshots, IntroAndCurtainShowTheWorldsPictures) {
    ShotFolder shots;
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        std::string k = std::to_string(world), other = std::to_string(world % 5 + 1);
        TestWorld w({.worlds = PlainWorlds(), .world = world, .level = 1, .extraArgs = Args(shots, "1280x720")});
        ASSERT_TRUE(w.started());
        StoryProbe s(w);
        s.firstLoad();

        s.stepToReal(0.3);
        // The world's title is written over the picture: it shows on the ribbon, and with it
        // out of the way the rest is the picture.
        ScreenPicture titled = Shoot(w, shots.dir + "/titled.png");
        engine::Object* picture = s.image(7);
        ASSERT_TRUE(picture && picture->transform().childCount() == 2);
        for (int i : {0, 1}) picture->transform().child(i)->object().SetActive(false);
        ScreenPicture intro = Shoot(w, shots.dir + "/intro.png");
        ASSERT_EQ(intro.width, 1280);
        EXPECT_LT(MeanDifference(intro, 0, 0, 1280, 720, GamePicture("sprites/story/w" + k + "_intro.png")), 6);
        float onRibbon = 0;
        for (int y = 40; y < 240; y += 4)
            for (int x = 300; x < 980; x += 4) onRibbon = std::max(onRibbon, ScreenPicture::distance(titled.at(x, y), intro.at(x, y)));
        EXPECT_GT(onRibbon, 100) << "the world's title is drawn on its ribbon";

        s.stepToReal(3);
        s.story()->AnimationSixCloseLevel();
        s.stepToReal(5.05);
        ScreenPicture closed = Shoot(w, shots.dir + "/curtain.png");
        ScreenPicture left = GamePicture("sprites/story/w" + k + "_curtain_0.png");
        ScreenPicture right = GamePicture("sprites/story/w" + k + "_curtain_1.png");
        EXPECT_LT(MeanDifference(closed, 0, 0, 640, 720, left), 6) << "half 0 on the left";
        EXPECT_LT(MeanDifference(closed, 640, 0, 1280, 720, right), 6) << "half 1 on the right";
        // Every column of the screen is curtain: no strip of the level between or beside.
        for (int x : {0, 1, 320, 638, 639, 640, 641, 960, 1278, 1279}) {
            const ScreenPicture& half = x < 640 ? left : right;
            float u = (float(x % 640) + 0.5f) / 640;
            EXPECT_LT(ScreenPicture::distance(closed.at(x, 360), half.atUv(u, 0.5f)), 40) << "column " << x;
        }
        EXPECT_GT(MeanDifference(closed, 0, 0, 640, 720, GamePicture("sprites/story/w" + other + "_curtain_0.png")), 20)
            << "another world's curtain looks otherwise";
    }
}

namespace {

// Where a world point is drawn, in screenshot pixels (rows from the top): the camera's
// slant moves what lies behind its focus plane.
Vec2 Drawn(const ScreenPicture& shot, Vec3 world) {
    engine::Camera* cam = engine::Camera::main();
    float depth = cam->WorldToScreenPoint(world).z;
    Vec3 s = cam->WorldToScreenPoint(world + cam->obliqueOffset(depth));
    return {s.x, float(shot.height) - s.y};
}

bool Inside(const ScreenPicture& shot, Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= shot.width && p.y <= shot.height; }

std::array<float, 3> PatchMean(const ScreenPicture& shot, Vec2 a, Vec2 b) {
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return shot.mean(lo.x / float(shot.width), lo.y / float(shot.height), hi.x / float(shot.width), hi.y / float(shot.height));
}

// Checks one level screenshot of world k; returns the colour of the backdrop's corner.
std::array<float, 3> CheckLevel(TestWorld& w, const ScreenPicture& shot, int world) {
    std::string k = std::to_string(world);
    // Every free cell shows the world's tile, whole and uncovered.
    ScreenPicture tilePicture = GamePicture("sprites/tiles/tile_w" + k + ".png");
    auto tileColour = tilePicture.mean(0.3f, 0.3f, 0.7f, 0.7f);
    Vec3 penguin = engine::FindWithTag("Player")->transform().position();
    Vec3 goal = engine::FindWithTag("ItemPlayer")->transform().position();
    int tiles = 0, matching = 0;
    for (auto* cell : w.findAll("GridTile")) {
        Vec3 c = cell->transform().position();
        for (float dx : {-0.5f, 0.5f})
            for (float dy : {-0.5f, 0.5f}) EXPECT_TRUE(Inside(shot, Drawn(shot, {c.x + dx, c.y + dy, 0.5f})));
        if (std::fabs(c.x - penguin.x) < 0.6f && std::fabs(c.y - penguin.y) < 0.6f) continue;
        if (std::fabs(c.x - goal.x) < 0.6f && std::fabs(c.y - goal.y) < 0.6f) continue;
        ++tiles;
        auto seen = PatchMean(shot, Drawn(shot, {c.x - 0.2f, c.y - 0.2f, 0.5f}), Drawn(shot, {c.x + 0.2f, c.y + 0.2f, 0.5f}));
        matching += ScreenPicture::distance(seen, tileColour) < 20;
    }
    EXPECT_GT(tiles, 10);
    EXPECT_EQ(matching, tiles) << "cells that show their tile";

    // The penguin: its cell is on screen, its dark coat round its white front.
    Vec2 a = Drawn(shot, {penguin.x - 0.3f, penguin.y - 0.4f, 0}), b = Drawn(shot, {penguin.x + 0.3f, penguin.y + 0.4f, 0});
    EXPECT_TRUE(Inside(shot, a) && Inside(shot, b));
    int dark = 0, white = 0, all = 0;
    for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y)
        for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x, ++all) {
            auto c = shot.at(x, y);
            dark += std::max({c[0], c[1], c[2]}) < 80;
            white += std::min({c[0], c[1], c[2]}) > 235;
        }
    EXPECT_GT(dark, all / 10) << "the penguin's coat at its cell";
    EXPECT_GT(white, all / 5) << "the penguin's white front at its cell";

    // The block panel is on screen and each icon shows its block's picture.
    auto* panel = w.find("BlockPanel")->GetComponent<engine::RectTransform>();
    for (Vec3 corner : panel->worldCorners()) EXPECT_TRUE(Inside(shot, Drawn(shot, corner))) << "panel corner";
    int icons = 0;
    for (auto* icon : engine::FindObjectsOfType<PlayerItemImage_CS>()) {
        auto* image = icon->object().GetComponent<engine::Image>();
        if (!image || !image->sprite()) continue;
        ++icons;
        auto corners = image->rectTransform()->worldCorners();
        Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        Vec3 quarter = (corners[0] * 3.0f + corners[2]) * 0.25f;  // towards a corner, inside the block's face
        ScreenPicture picture = GamePicture("sprites/icons/w" + k + "/" + image->sprite()->name() + ".png");
        auto want = picture.mean(0.4f, 0.4f, 0.6f, 0.6f);
        EXPECT_LT(ScreenPicture::distance(PatchMean(shot, Drawn(shot, centre), Drawn(shot, (centre + quarter) * 0.5f)), want), 40)
            << "icon " << image->sprite()->name();
    }
    EXPECT_GT(icons, 0);
    // The backdrop's top-right corner, clear of the grid and the panel.
    return shot.mean(0.93f, 0.005f, 0.995f, 0.02f);
}

}  // namespace

TEST(StoryScreenshots, LevelOfEachWorldFitsEveryScreen) {
    ShotFolder shots;
    for (const char* size : {"1280x720", "2340x1080", "1024x768"}) {
        SCOPED_TRACE(size);
        TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 2, .extraArgs = Args(shots, size)});
        ASSERT_TRUE(w.started());
        StoryProbe s(w);
        s.firstLoad();
        std::vector<std::array<float, 3>> backdrops;
        for (int world = 1; world <= 5; ++world) {
            SCOPED_TRACE("world " + std::to_string(world));
            // The first load shows the intro; later loads a transition, gone after 2.5 s.
            if (world > 1) s.reload(world, 2);
            s.stepToReal(world == 1 ? 5 : 2.6);
            ASSERT_TRUE(s.shownGroups().empty()) << "no story picture left on the level";
            std::string file = shots.dir + "/level-w" + std::to_string(world) + "-" + size + ".png";
            ScreenPicture shot = Shoot(w, file);
            std::string want = size;
            ASSERT_EQ(std::to_string(shot.width) + "x" + std::to_string(shot.height), want);
            backdrops.push_back(CheckLevel(w, shot, world));
        }
        for (size_t i = 0; i < backdrops.size(); ++i)
            for (size_t j = i + 1; j < backdrops.size(); ++j)
                EXPECT_GT(ScreenPicture::distance(backdrops[i], backdrops[j]), 20)
                    << "the backdrops of worlds " << i + 1 << " and " << j + 1;
    }
}
