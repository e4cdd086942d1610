#include "platform/render/CameraMath.h"
#include "platform/render/Font.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;

namespace {

constexpr int kW = 96, kH = 64;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        device = new GraphicsDevice();
        ASSERT_TRUE(device->open({.title = "render test", .width = kW, .height = kH, .headless = true}));
    }
    static void TearDownTestSuite() {
        delete device;
        device = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(device && device->isOpen());
        renderer = std::make_unique<Renderer>(*device);
    }
    Rgb at(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<size_t>(y) * kW + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // The game's camera: orthographic, 2 units high, at z = -10 looking along +z.
    void beginWorld(Color clear) {
        CameraParams cam;
        cam.orthoSize = 1;
        cam.position = {0, 0, -10};
        renderer->begin(clear, CameraMath::ViewMatrix(cam), CameraMath::ProjectionMatrix(cam, float(kW) / kH));
    }
    // Removed with the test.
    std::filesystem::path tempDir() { return folder.path(); }
    TempFolder folder{"render-test"};

    static GraphicsDevice* device;
    std::unique_ptr<Renderer> renderer;
};
GraphicsDevice* RendererTest::device = nullptr;

}  // namespace

TEST_F(RendererTest, OpensAnOffscreenGl33CoreContext) {
    EXPECT_EQ(device->drawableWidth(), kW);
    EXPECT_EQ(device->drawableHeight(), kH);
    EXPECT_GE(device->glVersion(), 33) << device->description();
    EXPECT_NE(device->description().find("Core"), std::string::npos) << device->description();
    GraphicsDevice second;
    LogCapture log;
    EXPECT_FALSE(second.open({.headless = true}));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Graphics device: another device is already open"});
}

TEST_F(RendererTest, ClearColourAndAWorldQuadShowWhereTheCameraPutsThem) {
    beginWorld({0.0f, 0.0f, 1.0f, 1});
    // World x -0.5..0.5, y 0..1 with a 2-unit high view over 64 px: 32 px a unit.
    const Vec3 quad[4] = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}};
    renderer->drawQuad(quad, nullptr, {1, 0, 0, 1});
    renderer->end();
    auto px = device->readPixels();
    EXPECT_EQ(at(px, 48, 40), (Rgb{255, 0, 0})) << "inside, above the centre";
    EXPECT_EQ(at(px, 48, 20), (Rgb{0, 0, 255})) << "below the quad: clear colour";
    EXPECT_EQ(at(px, 33, 40), (Rgb{255, 0, 0})) << "left edge at x = 48 - 16";
    EXPECT_EQ(at(px, 31, 40), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(px, 5, 5), (Rgb{0, 0, 255}));
}

TEST_F(RendererTest, LitMeshIsShadedAndHidesWhatIsBehindIt) {
    beginWorld({0, 0, 0, 1});
    Mesh cube = Mesh::box({1, 1, 1});
    // A green quad behind the cube and one in front of it, drawn after the cube.
    const Vec3 behind[4] = {{-1.4f, -0.2f, 2}, {1.4f, -0.2f, 2}, {1.4f, 0.2f, 2}, {-1.4f, 0.2f, 2}};
    const Vec3 front[4] = {{1.1f, -0.1f, -2}, {1.4f, -0.1f, -2}, {1.4f, 0.1f, -2}, {1.1f, 0.1f, -2}};
    renderer->drawMesh(cube, Material{{1, 1, 1, 1}, nullptr, true}, Mat4::translation({0.5f, 0, 0}));
    renderer->drawQuad(behind, nullptr, {0, 1, 0, 1});
    renderer->drawMesh(cube, Material{{1, 1, 1, 1}, nullptr, false}, Mat4::translation({-1.0f, 0.7f, 0}));
    renderer->drawQuad(front, nullptr, {1, 0, 1, 1});
    renderer->end();
    auto px = device->readPixels();
    Rgb lit = at(px, 64, 32);       // the lit cube's face towards the camera
    Rgb unlit = at(px, 20, 60);     // the unlit cube
    EXPECT_EQ(unlit, (Rgb{255, 255, 255}));
    EXPECT_EQ(lit.r, lit.g);
    EXPECT_GT(lit.r, 100);
    EXPECT_LT(lit.r, 250) << "the front face is not lit head-on";
    EXPECT_EQ(at(px, 81, 32), (Rgb{0, 255, 0})) << "the quad behind shows beside the cube";
    EXPECT_EQ(at(px, 40, 32), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(px, 60, 32), lit) << "the cube hides the quad behind it";
    EXPECT_EQ(at(px, 88, 32), (Rgb{255, 0, 255})) << "the quad in front of both";
}

TEST_F(RendererTest, OverlayRectCoversExactlyItsPixels) {
    beginWorld({0, 0, 0, 1});
    const Vec3 world[4] = {{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}};
    renderer->drawQuad(world, nullptr, {0, 0, 1, 1});
    renderer->beginOverlay(kW, kH);
    renderer->drawRect({10, 5}, {30, 15}, nullptr, {1, 1, 0, 1});
    renderer->drawRect({40, 40}, {50, 60}, nullptr, {1, 0, 0, 0.5f});  // half see-through
    renderer->end();
    auto px = device->readPixels();
    int covered = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            bool inRect = x >= 10 && x < 30 && y >= 5 && y < 15;
            if (at(px, x, y) == (Rgb{255, 255, 0})) inRect ? ++covered : ++outside;
        }
    EXPECT_EQ(covered, 200);
    EXPECT_EQ(outside, 0);
    Rgb blended = at(px, 45, 50);
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
    EXPECT_EQ(at(px, 45, 39), (Rgb{0, 0, 255}));
}

// The interface draws in its own order: a quad covers a mesh drawn before it in the
// overlay, however near that mesh is, and the world never shows through.
// World quads are drawn in call order like the interface: one in front hides nothing drawn
// after it, by the same camera or by a second one over the frame (they write no depth then).
TEST_F(RendererTest, WorldQuadsHideNothingDrawnAfterThem) {
    Mesh cube = Mesh::box({1, 1, 1});
    const Vec3 front[4] = {{-0.5f, -0.5f, -2}, {0.5f, -0.5f, -2}, {0.5f, 0.5f, -2}, {-0.5f, 0.5f, -2}};
    CameraParams cam;
    cam.orthoSize = 1;
    cam.position = {0, 0, -10};
    for (bool secondCamera : {false, true}) {
        SCOPED_TRACE(secondCamera);
        beginWorld({0, 0, 0, 1});
        renderer->drawQuad(front, nullptr, {1, 0, 0, 1});
        if (secondCamera) renderer->setCamera(CameraMath::ViewMatrix(cam), CameraMath::ProjectionMatrix(cam, float(kW) / kH));
        renderer->drawMesh(cube, Material{{1, 1, 1, 1}, nullptr, false}, Mat4::identity());
        renderer->end();
        EXPECT_EQ(at(device->readPixels(), 48, 32), (Rgb{255, 255, 255})) << "the cube behind, drawn after the quad";
    }
}

TEST_F(RendererTest, OverlayQuadsCoverOverlayMeshesDrawnBeforeThem) {
    beginWorld({0, 0, 0, 1});
    Mesh cube = Mesh::box({1, 1, 1});
    renderer->drawMesh(cube, Material{{0, 0, 1, 1}, nullptr, false}, Mat4::translation({0, 0, -8}));
    renderer->beginOverlay(kW, kH);
    Mesh panel = Mesh::box({40, 40, 40});
    for (float z : {-900.0f, 0.0f, 900.0f}) {
        SCOPED_TRACE(z);
        renderer->drawMesh(panel, Material{{0, 1, 0, 1}, nullptr, false}, Mat4::translation({48, 32, z}));
        renderer->drawRect({40, 24}, {56, 40}, nullptr, {1, 0, 0, 1});
    }
    Mesh badge = Mesh::box({4, 4, 4});  // and a mesh after the quads goes over them, in call order
    renderer->drawMesh(badge, Material{{1, 1, 1, 1}, nullptr, false}, Mat4::translation({52, 36, 0}));
    renderer->end();
    auto px = device->readPixels();
    EXPECT_EQ(at(px, 48, 32), (Rgb{255, 0, 0})) << "the quad over the panel";
    EXPECT_EQ(at(px, 52, 36), (Rgb{255, 255, 255})) << "the mesh drawn after the quad over it";
    EXPECT_EQ(at(px, 30, 32), (Rgb{0, 255, 0})) << "the panel over the world's cube";
    EXPECT_EQ(at(px, 5, 5), (Rgb{0, 0, 0}));
}

TEST_F(RendererTest, PngTextureDrawsAndScreenshotWritesWhatWasDrawn) {
    auto dir = tempDir();
    // 2x2 picture, top row red and green, bottom row blue and clear.
    const std::uint8_t picture[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
    std::string png = (dir / "four.png").string();
    ASSERT_TRUE(stbi_write_png(png.c_str(), 2, 2, 4, picture, 8));
    // Read at once, on the first draw, or ahead of it on a thread of its own: the same picture.
    struct Case { const char* what; std::function<std::unique_ptr<Texture>()> make; };
    const Case cases[] = {
        {"load", [&] { return Texture::load(png); }},
        {"open", [&] { return Texture::open(png); }},
        {"open and prefetch", [&] { auto t = Texture::open(png); if (t) t->prefetch(); return t; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = c.make();
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 2);
        beginWorld({1, 1, 1, 1});
        renderer->beginOverlay(kW, kH);
        renderer->drawRect({0, 0}, {kW, kH}, texture.get(), {1, 1, 1, 1});
        renderer->end();
        auto px = device->readPixels();
        EXPECT_EQ(at(px, 5, kH - 5), (Rgb{255, 0, 0})) << "top left of the picture at the top left";
        EXPECT_EQ(at(px, kW - 5, kH - 5), (Rgb{0, 255, 0}));
        EXPECT_EQ(at(px, 5, 5), (Rgb{0, 0, 255}));
        EXPECT_EQ(at(px, kW - 5, 5), (Rgb{255, 255, 255})) << "clear texels show what is below";
    }


    std::string shot = (dir / "shot.png").string();
    ASSERT_TRUE(device->screenshot(shot));
    int w = 0, h = 0, n = 0;
    stbi_uc* img = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_TRUE(img);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    EXPECT_EQ((Rgb{img[0], img[1], img[2]}), (Rgb{255, 0, 0})) << "first row of the file is the top";
    stbi_image_free(img);

    // A file that goes bad after its header was read: one error line, drawn untextured.
    std::string later = (dir / "later.png").string();
    ASSERT_TRUE(stbi_write_png(later.c_str(), 2, 2, 4, picture, 8));
    auto gone = Texture::open(later);
    ASSERT_TRUE(gone);
    { std::ofstream(later, std::ios::trunc) << "not a picture any more"; }
    LogCapture log;
    gone->prefetch();
    beginWorld({0, 0, 0, 1});
    renderer->beginOverlay(kW, kH);
    renderer->drawRect({0, 0}, {kW, kH}, gone.get(), {1, 1, 1, 1});
    renderer->end();
    EXPECT_EQ(at(device->readPixels(), 5, 5), (Rgb{255, 255, 255}));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(later), std::string::npos) << log.errors[0];
}

// A picture from a file goes to GL no larger than it is drawn (so the memory a software
// rasterizer gives it follows the screen), the right way up and with its clear parts clear;
// a larger draw sends it again larger, up to whole; unload lets it go until its next draw.
// Read ahead of its draw, it is brought to that draw's size on the reading thread.
TEST_F(RendererTest, PictureFromAFileIsSentAtTheSizeItIsDrawn) {
    // 1000 x 500, quarters: red top left, green top right, blue bottom left, clear bottom right.
    constexpr int w = 1000, h = 500;
    std::vector<std::uint8_t> picture;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool top = y < h / 2, left = x < w / 2;
            std::uint8_t c[4] = {0, 0, 0, 255};
            if (top) c[left ? 0 : 1] = 255;
            else if (left) c[2] = 255;
            else c[3] = 0;
            picture.insert(picture.end(), c, c + 4);
        }
    std::string png = (tempDir() / "quarters.png").string();
    ASSERT_TRUE(stbi_write_png(png.c_str(), w, h, 4, picture.data(), w * 4));
    auto texture = Texture::open(png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->sentWidth(), 0) << "nothing sent before the first draw";

    auto overlay = [&](const Texture& t) {  // the whole drawable, 96 x 64 px: 256 px across is the least sent
        beginWorld({1, 1, 1, 1});
        renderer->beginOverlay(kW, kH);
        renderer->drawRect({0, 0}, {kW, kH}, &t, {1, 1, 1, 1});
        renderer->end();
    };
    auto ahead = Texture::open(png);  // read ahead for that draw: brought to its size on the reading thread
    ahead->prefetch({kW, kH});
    for (const Texture* t : {texture.get(), ahead.get()}) {
        overlay(*t);
        EXPECT_EQ(t->sentWidth(), 256);
        EXPECT_EQ(t->sentHeight(), 128);
        auto px = device->readPixels();
        EXPECT_EQ(at(px, 5, kH - 5), (Rgb{255, 0, 0})) << "top left of the picture at the top left";
        EXPECT_EQ(at(px, kW - 5, kH - 5), (Rgb{0, 255, 0}));
        EXPECT_EQ(at(px, 5, 5), (Rgb{0, 0, 255}));
        EXPECT_EQ(at(px, kW - 5, 5), (Rgb{255, 255, 255})) << "clear texels show what is below";
    }
    auto aheadSmaller = Texture::open(png);  // read ahead smaller than the draw that comes: read again
    aheadSmaller->prefetch({kW, kH});
    beginWorld({1, 1, 1, 1});
    renderer->drawRect({-5, -2.5f}, {5, 2.5f}, aheadSmaller.get(), {1, 1, 1, 1});
    renderer->end();
    EXPECT_EQ(aheadSmaller->sentWidth(), 320);

    // World quads of the camera's 32 px a unit, larger than the screen.
    struct Case { float units; int sent; const char* why; };
    for (const Case& c : {Case{10, 384, "320 px: sent again, half as large again"},
                          Case{11, 384, "352 px: what was sent serves"},
                          Case{5, 384, "smaller draws keep it"},
                          Case{40, w, "past the file's size: whole"}}) {
        beginWorld({1, 1, 1, 1});
        renderer->drawRect({-c.units / 2, -c.units / 4}, {c.units / 2, c.units / 4}, texture.get(), {1, 1, 1, 1});
        renderer->end();
        EXPECT_EQ(texture->sentWidth(), c.sent) << c.why;
    }
    texture->unload();
    EXPECT_EQ(texture->sentWidth(), 0);
    overlay(*texture);
    EXPECT_EQ(texture->sentWidth(), 256) << "read again at its drawn size";

    // An opaque picture (three bytes a pixel in the file, rows of an odd length) the same,
    // whole and resampled: its clear quarter is black.
    std::vector<std::uint8_t> rgb;
    for (size_t i = 0; i < picture.size(); i += 4) rgb.insert(rgb.end(), {picture[i], picture[i + 1], picture[i + 2]});
    std::string opaquePng = (tempDir() / "opaque.png").string();
    ASSERT_TRUE(stbi_write_png(opaquePng.c_str(), w, h, 3, rgb.data(), w * 3));
    const std::uint8_t small[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};  // 2 x 2
    std::string smallPng = (tempDir() / "opaque-small.png").string();
    ASSERT_TRUE(stbi_write_png(smallPng.c_str(), 2, 2, 3, small, 6));
    // Read ahead, its smaller levels are made on the reading thread: drawn small from them,
    // it looks as when read on the draw.
    for (const std::string& file : {opaquePng, smallPng}) {
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> drawnSmall;
        for (bool ahead : {false, true}) {
            auto opaque = Texture::open(file);
            ASSERT_TRUE(opaque);
            if (ahead) opaque->prefetch({kW, kH});
            overlay(*opaque);
            auto px = device->readPixels();
            EXPECT_EQ(at(px, 5, kH - 5), (Rgb{255, 0, 0}));
            EXPECT_EQ(at(px, kW - 5, kH - 5), (Rgb{0, 255, 0}));
            EXPECT_EQ(at(px, 5, 5), (Rgb{0, 0, 255}));
            EXPECT_EQ(at(px, kW - 5, 5), (Rgb{0, 0, 0}));
            beginWorld({1, 1, 1, 1});
            renderer->beginOverlay(kW, kH);
            renderer->drawRect({0, 0}, {kW / 8.0f, kH / 8.0f}, opaque.get(), {1, 1, 1, 1});
            renderer->end();
            px = device->readPixels();
            EXPECT_NE(at(px, 1, 1), (Rgb{255, 255, 255})) << "drawn small from its smaller levels";
            if (ahead) {
                EXPECT_EQ(px, drawnSmall) << "read ahead, the same smaller levels";
            }
            drawnSmall = px;
        }
    }
}

// With sides off powers of two (a software rasterizer), a picture is sent a texel longer
// on such a side unless it repeats; read ahead for its draw, it is sent at the very size the
// drawing thread would have chosen, and looks the same.
TEST_F(RendererTest, PicturesAreSentOffPowersOfTwoWhereAskedAndReadAheadAlike) {
    auto write = [&](const char* name, int w, int h) {
        std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
        for (size_t i = 0; i < px.size(); i += 4) px[i + 1] = static_cast<std::uint8_t>((i / 4) % w * 255 / w);  // a ramp across
        std::string png = (tempDir() / name).string();
        EXPECT_TRUE(stbi_write_png(png.c_str(), w, h, 4, px.data(), w * 4));
        return png;
    };
    struct Case { const char* what; int w, h; bool repeat, ahead; int sentW, sentH; };
    const Case cases[] = {
        {"whole, both sides powers", 256, 256, false, false, 257, 257},
        {"whole, read ahead", 256, 256, false, true, 257, 257},
        {"repeating keeps its size", 256, 256, true, false, 256, 256},
        {"no power of two", 200, 150, false, false, 200, 150},
        {"resampled to 256 x 64", 1024, 256, false, false, 257, 65},
        {"resampled, read ahead", 1024, 256, false, true, 257, 65},
    };
    Texture::SetSidesOffPowersOfTwo(true);
    std::vector<std::uint8_t> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = Texture::open(write("ramp.png", c.w, c.h));
        ASSERT_TRUE(texture);
        texture->setRepeat(c.repeat);
        if (c.ahead) texture->prefetch({float(kW), float(kH)});
        beginWorld({0, 0, 0, 1});
        renderer->beginOverlay(kW, kH);
        renderer->drawRect({0, 0}, {float(kW), float(kH)}, texture.get(), {1, 1, 1, 1});
        renderer->end();
        EXPECT_EQ(texture->sentWidth(), c.sentW);
        EXPECT_EQ(texture->sentHeight(), c.sentH);
        auto px = device->readPixels();
        EXPECT_LT(at(px, 4, 30).g, 20) << "the ramp's dark end on the left";
        EXPECT_GT(at(px, kW - 4, 30).g, 235);
        if (c.ahead) {
            EXPECT_EQ(px, first) << "read ahead, the same picture as read on the draw";
        }
        first = px;
    }
    Texture::SetSidesOffPowersOfTwo(false);
}

// A picture from a file that no traced frame shows for a while leaves GL, and is read again
// when shown; one shown every frame stays, and so does a picture made in memory.
TEST_F(RendererTest, PicturesNotShownForAWhileLeaveGl) {
    const std::uint8_t picture[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
    std::string png = (tempDir() / "four.png").string();
    ASSERT_TRUE(stbi_write_png(png.c_str(), 2, 2, 4, picture, 8));
    auto shown = Texture::open(png), hidden = Texture::open(png);
    auto made = Texture::fromPixels(2, 2, std::vector<std::uint8_t>(picture, picture + 16));
    auto draw = [&](const Texture& t) {
        beginWorld({0, 0, 0, 1});
        renderer->beginOverlay(kW, kH);
        renderer->drawRect({0, 0}, {kW, kH}, &t, {1, 1, 1, 1});
        renderer->end();
    };
    for (const Texture* t : {shown.get(), hidden.get(), made.get()}) draw(*t);
    for (int frame = 0; frame < Texture::kUnshownFrames; ++frame) {
        shown->markShown();
        Texture::EndShownFrame();
    }
    EXPECT_GT(hidden->sentWidth(), 0) << "not yet a while";
    shown->markShown();
    Texture::EndShownFrame();
    EXPECT_GT(shown->sentWidth(), 0);
    EXPECT_EQ(hidden->sentWidth(), 0);
    EXPECT_GT(made->sentWidth(), 0) << "nothing to read it again from";
    draw(*hidden);
    EXPECT_EQ(hidden->sentWidth(), 2);
    EXPECT_EQ(at(device->readPixels(), 5, kH - 5), (Rgb{255, 0, 0}));
}

TEST_F(RendererTest, MissingOrBrokenFilesLogOneLineNamingThem) {
    auto dir = tempDir();
    std::string broken = (dir / "broken.png").string();
    { std::ofstream(broken) << "not a picture"; }
    struct Case { const char* what; std::function<bool()> load; std::string file; };
    const Case cases[] = {
        {"texture", [] { return Texture::load("/nonexistent/a.png") != nullptr; }, "/nonexistent/a.png"},
        {"broken texture", [&] { return Texture::load(broken) != nullptr; }, broken},
        {"mesh", [] { return Mesh::load("/nonexistent/b.obj") != nullptr; }, "/nonexistent/b.obj"},
        {"font", [] { return Font::load("/nonexistent/c.ttf", 20) != nullptr; }, "/nonexistent/c.ttf"},
        {"broken font", [&] { return Font::load(broken, 20) != nullptr; }, broken},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(c.load()) << c.what;
        ASSERT_EQ(log.errors.size(), 1u) << c.what;
        EXPECT_NE(log.errors[0].find(c.file), std::string::npos) << log.errors[0];
    }
}

TEST_F(RendererTest, QuadsSharingATextureGoOutInOneDrawCall) {
    auto a = Texture::fromPixels(1, 1, {255, 255, 255, 255});
    auto b = Texture::fromPixels(1, 1, {255, 255, 255, 255});
    Mesh cube = Mesh::box({0.1f, 0.1f, 0.1f});
    struct Step { char kind; const Texture* texture; };  // q: quad, m: mesh, o: overlay
    struct Case { const char* name; std::vector<Step> steps; int calls; };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"three quads, one texture", {{'q', a.get()}, {'q', a.get()}, {'q', a.get()}}, 1},
        {"texture changes", {{'q', a.get()}, {'q', b.get()}, {'q', a.get()}}, 3},
        {"untextured together", {{'q', nullptr}, {'q', nullptr}}, 1},
        {"a mesh splits the batch", {{'q', a.get()}, {'m', nullptr}, {'q', a.get()}}, 3},
        {"meshes", {{'m', nullptr}, {'m', nullptr}}, 2},
        {"overlay starts a new batch", {{'q', a.get()}, {'o', nullptr}, {'q', a.get()}, {'q', a.get()}}, 2},
    };
    for (const Case& c : cases) {
        beginWorld({0, 0, 0, 1});
        const Vec3 q[4] = {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0}, {0, 0.1f, 0}};
        for (const Step& s : c.steps) {
            if (s.kind == 'q') renderer->drawQuad(q, s.texture, {1, 1, 1, 1});
            if (s.kind == 'm') renderer->drawMesh(cube, {}, Mat4::identity());
            if (s.kind == 'o') renderer->beginOverlay(kW, kH);
        }
        renderer->end();
        EXPECT_EQ(renderer->drawCalls(), c.calls) << c.name;
    }
    Font* font = nullptr;
    auto owned = Font::load(std::string(PENGUIN_GEN_DIR) + "/" + Font::kDefaultPath, 24);
    font = owned.get();
    ASSERT_TRUE(font);
    beginWorld({0, 0, 0, 1});
    renderer->beginOverlay(kW, kH);
    renderer->drawText(*font, "Level 12", {2, 20}, 16, {1, 1, 1, 1});
    renderer->drawText(*font, "Wörld ★", {2, 40}, 16, {1, 1, 1, 1});
    renderer->end();
    EXPECT_EQ(renderer->drawCalls(), 1) << "two texts of one font";
}

TEST_F(RendererTest, TextShowsInItsColourWhereItIsLaidOut) {
    auto font = Font::load(std::string(PENGUIN_GEN_DIR) + "/" + Font::kDefaultPath, 32);
    ASSERT_TRUE(font);
    beginWorld({0, 0, 0, 1});
    renderer->beginOverlay(kW, kH);
    renderer->drawText(*font, "HH", {kW / 2.0f, 20}, 32, {0, 1, 0, 1}, TextAlign::Center);
    renderer->end();
    auto px = device->readPixels();
    int minX = kW, maxX = -1, minY = kH, maxY = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (at(px, x, y).g > 128) {
                EXPECT_EQ(at(px, x, y).r, 0);
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minY, 20) << "letters stand on the baseline";
    EXPECT_NEAR(maxY - 20, 0.63 * 32, 1.5) << "capital height of this font";
    EXPECT_NEAR((minX + maxX + 1) / 2.0, kW / 2.0, 1) << "centred";
    auto quads = font->layout("HH", {kW / 2.0f, 20}, 32, TextAlign::Center);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(minX, quads[0].min.x, 1.5) << "drawn where laid out";
    EXPECT_NEAR(maxX + 1, quads[1].max.x, 1.5);
}

// Steady frames: the world drawn at a share of the pixels is stretched over the whole
// screen (its edges where they were, softened), the interface after it stays sharp to the
// pixel, and a frame clipped to a part is never scaled.
TEST_F(RendererTest, AScaledWorldFillsTheScreenAndTheInterfaceStaysSharp) {
    auto draw = [&](float scale, const PixelRect* clip) {
        renderer->setWorldScale(scale);
        renderer->setScissor(clip);
        beginWorld({0, 0, 1, 1});
        const Vec3 left[4] = {{-5, -5, 0}, {0.1f, -5, 0}, {0.1f, 5, 0}, {-5, 5, 0}};  // red up to x = 51.2 px
        renderer->drawQuad(left, nullptr, {1, 0, 0, 1});
        renderer->beginOverlay(kW, kH);
        renderer->drawRect({10, 5}, {31, 15}, nullptr, {1, 1, 0, 1});
        renderer->end();
        renderer->setScissor(nullptr);
        renderer->setWorldScale(1);
        return device->readPixels();
    };
    auto between = [&](const std::vector<std::uint8_t>& px, int y) {
        int n = 0;
        for (int x = 0; x < kW; ++x)
            if (Rgb c = at(px, x, y); !(c == Rgb{255, 0, 0}) && !(c == Rgb{0, 0, 255})) ++n;
        return n;
    };
    auto yellow = [&](const std::vector<std::uint8_t>& px) {
        int inside = 0, outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (at(px, x, y) == (Rgb{255, 255, 0})) (x >= 10 && x < 31 && y >= 5 && y < 15 ? inside : outside)++;
        return std::pair{inside, outside};
    };
    const auto whole = draw(1, nullptr), half = draw(0.5f, nullptr);
    EXPECT_EQ(between(whole, 40), 0) << "at its own size the edge is one step";
    EXPECT_GE(between(half, 40), 1) << "stretched, the edge is softened";
    EXPECT_EQ(at(half, 20, 60), (Rgb{255, 0, 0})) << "the world fills the screen: top left";
    EXPECT_EQ(at(half, 90, 60), (Rgb{0, 0, 255})) << "top right";
    EXPECT_EQ(at(half, 90, 2), (Rgb{0, 0, 255})) << "bottom right";
    // Within a pixel of the smaller picture (two of the screen's) of where it was, x = 51.2.
    for (int x : {44, 47, 49, 54, 56, 60})
        EXPECT_EQ(at(half, x, 40).r > 127, at(whole, x, 40).r > 127) << "the edge stays where it was, at x " << x;
    EXPECT_EQ(yellow(whole), (std::pair{210, 0}));
    EXPECT_EQ(yellow(half), (std::pair{210, 0})) << "the interface is drawn at the screen's own pixels";
    const PixelRect part{0, 0, kW, kH / 2};
    const auto clipped = draw(0.5f, &part);
    EXPECT_EQ(between(clipped, 20), 0) << "a frame drawn in parts is drawn at its own size";
}
