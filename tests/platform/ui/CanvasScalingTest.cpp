// Overlay canvases sized to the screen by the scale-with-screen-size rule, read from a
// scene file.
#include "UiWorld.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// std::to_string writes the match as a plain decimal such as 0.500000, which is a valid JSON
// number. Fill follows the root's size through its anchors, while Corner keeps a fixed size at one
// corner.
std::string overlayScene(float match) {
    return R"({"name": "Menu", "objects": [
      {"name": "Canvas", "components": [
         {"type": "Canvas", "renderMode": "Overlay", "referenceResolution": [1280, 720], "matchWidthOrHeight": )" +
           std::to_string(match) + R"(},
         {"type": "RectTransform"}],
       "children": [
         {"name": "Fill", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}]},
         {"name": "Corner", "components": [
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
             "anchoredPosition": [-10, 10], "size": [200, 100]}]}]}]})";
}

}  // namespace

TEST(CanvasScaling, OverlayRootIsTheScreenOverItsScaleFactor) {
    struct Case {
        Vec2 screen;
        float match;
        float wantScale;
    };
    // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean, not their
    // average. For 2340 x 1080 the ratios are 1.828 and 1.5, so the mean is the root of 2.742,
    // about 1.656.
    const Case cases[] = {
        {{1280, 720}, 0, 1},
        {{1280, 720}, 1, 1},
        {{2340, 1080}, 0, 2340.0f / 1280},
        {{2340, 1080}, 1, 1080.0f / 720},
        {{2340, 1080}, 0.5f, std::sqrt(2340.0f / 1280 * 1080.0f / 720)},
        {{1024, 768}, 0, 1024.0f / 1280},
        {{1024, 768}, 1, 768.0f / 720},
        {{1024, 768}, 0.5f, std::sqrt(1024.0f / 1280 * 768.0f / 720)},
    };
    for (const Case& c : cases) {
        std::string name = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) + " match " + std::to_string(c.match);
        // The rule is checked by itself first, then through a loaded canvas, so a failure shows
        // whether the arithmetic or the reading of the scene is at fault.
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1280, 720}, c.match), c.wantScale, 1e-4f) << name;

        UiWorld w({{"scenes/Menu.json", overlayScene(c.match)}}, c.screen);
        ASSERT_TRUE(w.load()) << name;
        EXPECT_TRUE(w.errors.empty()) << name << ": " << (w.errors.empty() ? "" : w.errors[0]);
        auto* canvas = w.get<Canvas>("Canvas");
        auto* root = w.get<RectTransform>("Canvas");
        EXPECT_NEAR(canvas->scaleFactor(), c.wantScale, 1e-4f) << name;
        // The root is measured in reference units: at 2340 x 1080 with match 0 it is 1280 wide and
        // about 590.8 high.
        EXPECT_NEAR(root->size().x, c.screen.x / c.wantScale, 1e-2f) << name;
        EXPECT_NEAR(root->size().y, c.screen.y / c.wantScale, 1e-2f) << name;

        // The stretched child covers the screen in pixels; the corner box keeps its
        // reference size, scaled, 10 reference units in from the bottom right.
        auto fill = w.get<RectTransform>("Canvas/Fill")->worldCorners();
        // Corner 0 is the bottom left, 1 the bottom right and 2 the top right.
        EXPECT_NEAR(fill[0].x, 0, 1e-2f) << name;
        EXPECT_NEAR(fill[0].y, 0, 1e-2f) << name;
        EXPECT_NEAR(fill[2].x, c.screen.x, 1e-2f) << name;
        EXPECT_NEAR(fill[2].y, c.screen.y, 1e-2f) << name;
        auto corner = w.get<RectTransform>("Canvas/Corner")->worldCorners();
        // At 1024 x 768 with match 0 the scale is 0.8, so the box ends at x 1016, starts 8 above
        // the bottom and is 160 wide.
        EXPECT_NEAR(corner[1].x, c.screen.x - 10 * c.wantScale, 1e-2f) << name;
        EXPECT_NEAR(corner[1].y, 10 * c.wantScale, 1e-2f) << name;
        EXPECT_NEAR(corner[1].x - corner[0].x, 200 * c.wantScale, 1e-2f) << name;
    }
}

TEST(CanvasScaling, FollowsTheScreenWhenItChanges) {
    UiWorld w({{"scenes/Menu.json", overlayScene(0)}}, {1280, 720});
    ASSERT_TRUE(w.load());
    w.frame();
    // The new size is picked up by the next frame without loading again: 640 / 1280 gives the
    // scale 0.5.
    UiCamera::SetScreenSize({640, 360});
    w.frame();
    auto fill = w.get<RectTransform>("Canvas/Fill")->worldCorners();
    EXPECT_NEAR(fill[2].x, 640, 1e-3f);
    EXPECT_NEAR(fill[2].y, 360, 1e-3f);
    EXPECT_NEAR(w.get<Canvas>("Canvas")->scaleFactor(), 0.5f, 1e-6f);
}

TEST(CanvasScaling, BadRenderModeIsAnErrorNamingTheField) {
    std::string scene = overlayScene(0);
    // The 9 is the length of "Overlay" with its two quotes. If the scene text stopped containing
    // it, find would return npos and replace would throw.
    scene.replace(scene.find("\"Overlay\""), 9, "\"Sideways\"");
    UiWorld w({{"scenes/Menu.json", scene}});
    // A bad render mode does not stop the load; it is only reported in errors.
    ASSERT_TRUE(w.load());
    ASSERT_EQ(w.errors.size(), 1u);
    EXPECT_NE(w.errors[0].find("scenes/Menu.json"), std::string::npos) << w.errors[0];
    EXPECT_NE(w.errors[0].find("renderMode"), std::string::npos) << w.errors[0];
    EXPECT_NE(w.errors[0].find("Sideways"), std::string::npos) << w.errors[0];
}
