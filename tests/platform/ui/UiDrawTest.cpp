// The interface drawn on Mesa's offscreen context: overlay images where their layout puts
// them, a sprite the right way up, a missing sprite drawn as its colour, text, and a
// world-space canvas through the camera under the overlay; outlined and shadowed lettering.
#include "UiWorld.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

using namespace engine;

namespace {

constexpr int kW = 128, kH = 72;  // a tenth of the 1280 x 720 reference

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// 4 x 4: top half yellow, bottom half magenta.
std::string twoBandPng() {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            bool top = y < 2;
            px.insert(px.end(), {255, std::uint8_t(top ? 255 : 0), std::uint8_t(top ? 0 : 255), 255});
        }
    std::string out;
    stbi_write_png_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
                           &out, 4, 4, 4, px.data(), 16);
    return out;
}

const char* kScene = R"({"name": "Game", "objects": [
  {"name": "Board", "position": [-7, 3, 0], "components": [
     {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "size": [2, 2]}, {"type": "Image", "color": "#00ffff"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}, {"type": "RectTransform"}],
   "children": [
     {"name": "Red", "components": [{"type": "RectTransform", "size": [400, 200]}, {"type": "Image", "color": "#ff0000"}]},
     {"name": "Faded", "components": [{"type": "RectTransform", "size": [400, 200]}, {"type": "Image", "color": [0, 0, 1, 0.5]}]},
     {"name": "Missing", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [50, 50], "size": [200, 100]},
        {"type": "Image", "sprite": "sprites/none.png", "color": "#00ff00"}]},
     {"name": "Bands", "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-50, -50], "size": [400, 400]},
        {"type": "Image", "sprite": "sprites/bands.png"}]},
     {"name": "Caption", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [400, -20], "size": [300, 140]},
        {"type": "Text", "text": "HI", "fontSize": 120, "color": "#ffffff"}]}]}]})";

}  // namespace

TEST(UiDraw, OverlayAndWorldCanvasesShowWhereTheyAreLaidOut) {
    GraphicsDevice device;
    ASSERT_TRUE(device.open({.title = "ui test", .width = kW, .height = kH, .headless = true}));
    UiWorld w({{"scenes/Game.json", kScene}, {"sprites/bands.png", twoBandPng()}}, {kW, kH});
    ASSERT_TRUE(w.load());
    ASSERT_EQ(w.errors.size(), 1u) << "only the missing sprite";
    EXPECT_NE(w.errors[0].find("sprites/none.png"), std::string::npos) << w.errors[0];
    EXPECT_NE(w.errors[0].find("Canvas/Missing"), std::string::npos) << w.errors[0];
    EXPECT_EQ(w.get<Image>("Canvas/Missing")->sprite(), nullptr);
    ASSERT_NE(w.get<Image>("Canvas/Bands")->sprite(), nullptr);
    EXPECT_EQ(w.get<Image>("Canvas/Bands")->sprite()->name(), "bands");
    w.frame();

    Renderer renderer(device);
    CameraParams camera;
    camera.orthoSize = 5;
    camera.position = {0, 0, -10};
    float aspect = float(kW) / kH;
    renderer.begin({0, 0, 0, 1}, CameraMath::ViewMatrix(camera), CameraMath::ProjectionMatrix(camera, aspect));
    UiDrawStats stats = UiRenderer::Draw(renderer, &camera, {kW, kH});
    renderer.end();
    EXPECT_EQ(stats.canvases, 2);
    EXPECT_EQ(stats.graphics, 6);
    auto px = device.readPixels();
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &px[(static_cast<size_t>(y) * kW + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    };

    EXPECT_EQ(at(2, 2), (Rgb{0, 0, 0})) << "clear colour";
    // Red 40 x 20 px in the middle (44..84 x 26..46) under half-transparent blue.
    for (Vec2 p : {Vec2{64, 36}, Vec2{45, 27}}) {
        Rgb c = at(int(p.x), int(p.y));
        EXPECT_NEAR(c.r, 128, 2) << "red, then blue at half alpha: " << c;
        EXPECT_EQ(c.g, 0) << c;
        EXPECT_NEAR(c.b, 128, 2) << c;
    }
    EXPECT_EQ(at(42, 36), (Rgb{0, 0, 0})) << "left of the red image";
    EXPECT_EQ(at(64, 47), (Rgb{0, 0, 0})) << "above it";
    // The missing sprite draws as its colour: 20 x 10 px from (5, 5).
    EXPECT_EQ(at(6, 6), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(24, 14), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(26, 6), (Rgb{0, 0, 0}));
    // The picture's top half is yellow at the top: 40 x 40 px ending 5 px from the top right.
    EXPECT_EQ(at(103, 62), (Rgb{255, 255, 0})) << "top band";
    EXPECT_EQ(at(103, 32), (Rgb{255, 0, 255})) << "bottom band";
    // The world-space board: 2 units = 14.4 px around world (-7, 3) = pixel (13.6, 57.6).
    EXPECT_EQ(at(14, 58), (Rgb{0, 255, 255}));
    EXPECT_EQ(at(14, 66), (Rgb{0, 0, 0}));
    // The caption shows near-white glyphs inside its rectangle (40..70 x 56..70 px) and nowhere else.
    int lit = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (Rgb c = at(x, y); c.r > 200 && c.g > 200 && c.b > 200) (x >= 40 && x < 70 && y >= 56 && y < 70 ? lit : outside)++;
    EXPECT_GT(lit, 10);
    EXPECT_EQ(outside, 0);

    // The scene that showed the picture goes: its pixels leave GL, the sprite stays known.
    const Sprite* bands = w.get<Image>("Canvas/Bands")->sprite();
    EXPECT_GT(bands->texture()->sentWidth(), 0);
    ASSERT_TRUE(w.scenes.LoadNow(0));
    EXPECT_EQ(bands->texture()->sentWidth(), 0);
    EXPECT_EQ(w.get<Image>("Canvas/Bands")->sprite(), bands);
}

// Lettering in the painted style: the glyphs in white over their outline in green over a
// blue shadow moved down and right. The outline rings the glyphs (every green pixel lies
// within the outline's width of a white one, so the grown glyphs sit where their letters
// do), and the shadow shows below it; all of it inside the text's ink bounds.
TEST(UiDraw, OutlinedTextRingsItsGlyphsOverItsShadow) {
    constexpr int kOw = 256, kOh = 144;  // a fifth of the reference
    const char* scene = R"({"name": "Game", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}, {"type": "RectTransform"}],
       "children": [
         {"name": "Title", "components": [{"type": "RectTransform", "size": [1100, 400]},
            {"type": "Text", "text": "Wg!", "fontSize": 220, "color": "#ffffff",
             "outlineColor": "#00ff00", "outlineWidth": 0.12, "shadowColor": "#0000ff", "shadowOffset": [0.08, -0.1]}]}]}]})";
    GraphicsDevice device;
    ASSERT_TRUE(device.open({.title = "ui test", .width = kOw, .height = kOh, .headless = true}));
    UiWorld w({{"scenes/Game.json", scene}}, {kOw, kOh});
    ASSERT_TRUE(w.load());
    ASSERT_TRUE(w.errors.empty()) << w.errors.front();
    w.frame();
    Renderer renderer(device);
    CameraParams camera;
    renderer.begin({0, 0, 0, 1}, CameraMath::ViewMatrix(camera), CameraMath::ProjectionMatrix(camera, float(kOw) / kOh));
    UiRenderer::Draw(renderer, &camera, {kOw, kOh});
    renderer.end();
    auto px = device.readPixels();
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &px[(static_cast<size_t>(y) * kOw + x) * 4];
        return Rgb{p[0], p[1], p[2]};
    };
    auto white = [&](int x, int y) { Rgb c = at(x, y); return c.r > 200 && c.g > 200 && c.b > 200; };
    auto green = [&](int x, int y) { Rgb c = at(x, y); return c.g > 200 && c.r < 60 && c.b < 60; };
    auto blue = [&](int x, int y) { Rgb c = at(x, y); return c.b > 200 && c.r < 60 && c.g < 60; };

    Text* text = w.get<Text>("Canvas/Title");
    ASSERT_NE(text, nullptr);
    const Rect ink = text->inkBounds();  // canvas units about the middle; a fifth of them in pixels
    const float left = kOw / 2.0f + ink.min.x / 5, right = kOw / 2.0f + ink.max().x / 5;
    const float bottom = kOh / 2.0f + ink.min.y / 5, top = kOh / 2.0f + ink.max().y / 5;
    const int reach = int(0.12f * 220 / 5) + 2;  // the outline's width in pixels, and a pixel's rounding either side
    int whites = 0, greens = 0, blues = 0, stray = 0, outside = 0, lowestGreen = kOh, lowestBlue = kOh;
    for (int y = 0; y < kOh; ++y)
        for (int x = 0; x < kOw; ++x) {
            const bool isWhite = white(x, y), isGreen = green(x, y), isBlue = blue(x, y);
            if (!(isWhite || isGreen || isBlue)) continue;
            if (x < left - 1 || x > right + 1 || y < bottom - 1 || y > top + 1) ++outside;
            whites += isWhite;
            blues += isBlue;
            if (isBlue) lowestBlue = std::min(lowestBlue, y);
            if (!isGreen) continue;
            ++greens;
            lowestGreen = std::min(lowestGreen, y);
            bool nearGlyph = false;
            for (int dy = -reach; dy <= reach && !nearGlyph; ++dy)
                for (int dx = -reach; dx <= reach && !nearGlyph; ++dx)
                    nearGlyph = x + dx >= 0 && y + dy >= 0 && x + dx < kOw && y + dy < kOh && white(x + dx, y + dy);
            stray += !nearGlyph;
        }
    EXPECT_GT(whites, 100);
    EXPECT_GT(greens, whites / 2) << "an outline as wide as a stroke's third rings the letters";
    EXPECT_EQ(stray, 0) << "outline pixels away from every letter";
    EXPECT_GT(blues, 20);
    EXPECT_LT(lowestBlue, lowestGreen) << "the shadow reaches below the outline (rows from the bottom)";
    EXPECT_EQ(outside, 0) << "ink outside the bounds the fitting counts";
}
