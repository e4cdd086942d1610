#include "platform/render/Font.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "support/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace engine;

TEST(GraphicsDevice, WithoutAContextOpenFailsInOneLineAndALaterOpenWorks) {
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    std::string before = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // a video driver with no GL at all
    {
        LogCapture log;
        GraphicsDevice device;
        EXPECT_FALSE(device.open({.title = "no gl", .headless = false}));
        EXPECT_FALSE(device.isOpen());
        ASSERT_EQ(log.errors.size(), 1u);
        // rfind with start position 0 can match only at the very beginning, so this tests for a
        // prefix.
        EXPECT_EQ(log.errors[0].rfind("Graphics device: ", 0), 0u) << log.errors[0];
    }
    GraphicsDevice device;
    // The dummy driver is still selected here, so the headless open has to work in spite of it.
    EXPECT_TRUE(device.open({.title = "after", .width = 32, .height = 16, .headless = true}));
    EXPECT_EQ(device.drawableWidth(), 32);
    device.close();
    EXPECT_EQ(device.drawableWidth(), 0);
    if (before.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", before.c_str(), 1);
}

TEST(GraphicsDevice, NothingTouchesGlWithoutAnOpenDevice) {
    LogCapture log;
    GraphicsDevice closed;
    auto texture = Texture::fromPixels(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->handle(), 0u);
    Mesh box = Mesh::box({1, 1, 1});
    EXPECT_EQ(box.vertexArray(), 0u);
    Renderer renderer(closed);
    renderer.begin({0, 0, 0, 1}, Mat4::identity(), Mat4::identity());
    renderer.drawMesh(box, {}, Mat4::identity());
    renderer.drawRect({0, 0}, {1, 1}, texture.get(), {1, 1, 1, 1});
    renderer.end();
    EXPECT_EQ(renderer.drawCalls(), 0);
    EXPECT_TRUE(closed.readPixels().empty());
    EXPECT_FALSE(closed.screenshot("/tmp/never.png"));
    // Comparing the whole list shows that the draws and the empty readback above logged no errors
    // of their own.
    EXPECT_EQ(log.errors, std::vector<std::string>{"Screenshot not taken, no graphics device: /tmp/never.png"});
}

// The atlases of a font live in GL alone once sent (4 MB each would stay in process memory
// besides); a new context bakes them again, glyph for glyph.
TEST(GraphicsDevice, FontAtlasesLeaveProcessMemoryOnceSentAndAreBakedAgainForANewContext) {
    auto font = Font::load(std::string(PENGUIN_GEN_DIR) + "/" + Font::kDefaultPath, 32);
    ASSERT_TRUE(font);
    constexpr int kW = 96, kH = 40;
    constexpr float kEdge = 0.1f;
    auto draw = [&] {
        GraphicsDevice device;
        EXPECT_TRUE(device.open({.title = "atlases", .width = kW, .height = kH, .headless = true}));
        Renderer renderer(device);
        renderer.begin({0, 0, 0, 1}, Mat4::identity(), Mat4::identity());
        renderer.beginOverlay(kW, kH);
        for (const GlyphQuad& q : font->layoutGrown("Ag", {6, 12}, 24, TextAlign::Left, kEdge))
            renderer.drawRect(q.min, q.max, &font->outlineAtlas(kEdge), {0, 0, 1, 1}, q.uv);
        renderer.drawText(*font, "Ag", {6, 12}, 24, {1, 1, 1, 1});
        renderer.end();
        EXPECT_FALSE(font->atlas().holdsPixels());
        EXPECT_FALSE(font->outlineAtlas(kEdge).holdsPixels());
        return device.readPixels();
    };
    const std::vector<std::uint8_t> first = draw();
    int white = 0, blue = 0;
    for (size_t i = 0; i + 3 < first.size(); i += 4) {
        white += first[i] > 200 && first[i + 2] > 200;
        blue += first[i] < 50 && first[i + 2] > 200;
    }
    EXPECT_GT(white, 50) << "the letters";
    EXPECT_GT(blue, 50) << "their outline";
    EXPECT_EQ(draw(), first) << "drawn the same in a new context";
}
