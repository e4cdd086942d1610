// Drawing scene objects: material files, a renderer's own material, and what the scene
// renderer puts on screen through a camera (offscreen on Mesa).
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// A folder with one 2x2 picture, sprites/pic.png, and room for materials.
void fillFixtureRoot(const TempFolder& dir) {
    // The picture writer does not create folders, so both must exist before anything is written
    // into them.
    std::filesystem::create_directories(dir / "materials");
    std::filesystem::create_directories(dir / "sprites");
    // Four bytes a pixel, top row first: red and green, then blue and white, all opaque. The last
    // argument below is the row stride, 2 pixels x 4 bytes = 8.
    const unsigned char px[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    stbi_write_png((dir / "sprites/pic.png").c_str(), 2, 2, 4, px, 8);
}

// The stream is a temporary, closed at the end of the statement, so the file is complete before a
// test loads it. The folder part of rel must already exist, or nothing is written and no error is
// raised.
void write(const std::string& root, const std::string& rel, const std::string& text) { std::ofstream(root + "/" + rel) << text; }

bool mentions(const std::vector<std::string>& lines, const std::string& what) {
    for (auto& l : lines)
        if (l.find(what) != std::string::npos) return true;
    return false;
}

class AssetRoot : public ::testing::Test {
protected:
    void SetUp() override {
        fillFixtureRoot(test.folder);
        root = test.folder.path();
        Assets::SetRoots({root});
    }
    TestContext test{"scene-drawing"};  // what a test sets goes with it
    std::string root;
};

}  // namespace

TEST_F(AssetRoot, MaterialFilesReadWhatTheyCanAndNameWhatIsWrong) {
    // errorsNaming does two jobs: its size is the exact number of error lines expected, and each
    // entry must occur in one of them. Where loads is false, the colour and flags are not
    // compared.
    struct Case {
        const char* name;
        const char* text;
        bool loads;
        Color color;
        bool textured, lit;
        std::vector<std::string> errorsNaming;
    } cases[] = {
        {"everything", R"({"color": [1, 0, 0, 0.5], "texture": "sprites/pic.png", "lit": false})", true, {1, 0, 0, 0.5f}, true, false, {}},
        {"hex colour, defaults", R"({"color": "#336699"})", true, {0.2f, 0.4f, 0.6f, 1}, false, true, {}},
        {"missing texture", R"({"color": [0, 1, 0], "texture": "sprites/nope.png"})", true, {0, 1, 0, 1}, false, true, {"sprites/nope.png"}},
        {"unknown key", R"({"shine": 3, "lit": false})", true, {1, 1, 1, 1}, false, false, {"shine"}},
        {"wrong kind", R"({"color": "red"})", true, {1, 1, 1, 1}, false, true, {"color"}},
        {"not an object", R"([1, 2])", false, {}, false, false, {"not-an-object.json"}},
    };
    int n = 0;
    for (auto& c : cases) {
        // Only loading cases advance n, giving m0 to m4 in table order. The failing one gets a
        // fixed name because its error has to name the file.
        std::string rel = std::string("materials/") + (c.loads ? "m" + std::to_string(n++) : "not-an-object") + ".json";
        write(root, rel, c.text);
        LogCapture log;
        Material* m = Assets::Get<Material>(rel);
        ASSERT_EQ(m != nullptr, c.loads) << c.name;
        EXPECT_EQ(log.errors.size(), c.errorsNaming.size()) << c.name;
        for (auto& e : c.errorsNaming) EXPECT_TRUE(mentions(log.errors, e)) << c.name << ": " << e;
        if (!m) continue;
        // The tolerance absorbs float rounding: hex 33 is 51, and 51 / 255 gives 0.2 only
        // approximately.
        EXPECT_NEAR(m->color.r, c.color.r, 1e-3f) << c.name;
        EXPECT_NEAR(m->color.g, c.color.g, 1e-3f) << c.name;
        EXPECT_NEAR(m->color.b, c.color.b, 1e-3f) << c.name;
        EXPECT_NEAR(m->color.a, c.color.a, 1e-3f) << c.name;
        EXPECT_EQ(m->texture != nullptr, c.textured) << c.name;
        EXPECT_EQ(m->lit, c.lit) << c.name;
    }
    LogCapture log;
    // m2 is the third loading case, the one with the missing texture, so inserting a loading case
    // before it would shift this name.
    EXPECT_EQ(Assets::Get<Material>("materials/m2.json"), Assets::Get<Material>("materials/m2.json"));
    EXPECT_TRUE(log.errors.empty()) << "a missing texture is reported once, when first loaded";
}

TEST_F(AssetRoot, ChangingARenderersMaterialChangesOnlyThatRenderer) {
    write(root, "materials/dark.json", R"({"color": [0.1, 0.1, 0.1, 1]})");
    Material* shared = Assets::Get<Material>("materials/dark.json");
    ASSERT_TRUE(shared);
    SceneManager scenes;
    SceneManager::SetCurrent(&scenes);
    auto* body = scenes.CreateObject("Body")->AddComponent<MeshRenderer>();
    auto* head = scenes.CreateObject("Head")->AddComponent<MeshRenderer>();
    body->setSharedMaterial(shared);
    head->setSharedMaterial(shared);

    Material* own = body->material();
    own->color = {0, 0, 1, 1};
    EXPECT_EQ(body->material(), own) << "one copy, kept";
    EXPECT_EQ(body->drawnMaterial().color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(head->drawnMaterial().color, (Color{0.1f, 0.1f, 0.1f, 1})) << "the other renderer keeps the shared look";
    EXPECT_EQ(shared->color, (Color{0.1f, 0.1f, 0.1f, 1})) << "the asset is untouched";
    EXPECT_EQ(body->sharedMaterial(), shared);

    body->setMaterial(body->material());
    EXPECT_EQ(body->drawnMaterial().color, (Color{0, 0, 1, 1})) << "giving a renderer its own copy again keeps it";
    Material other{{1, 0, 0, 1}, nullptr, false};
    body->setMaterial(&other);
    EXPECT_EQ(&body->drawnMaterial(), &other) << "a swap draws the new material and drops the copy";
    body->setMaterial(nullptr);
    EXPECT_EQ(body->drawnMaterial(), Material{}) << "no material: the default white";
}

TEST_F(AssetRoot, SceneRendererDrawsActiveRenderersThroughTheCamera) {
    constexpr int kW = 96, kH = 64;
    GraphicsDevice device;
    ASSERT_TRUE(device.open({.title = "scene drawing", .width = kW, .height = kH, .headless = true}));
    Renderer renderer(device);
    SceneManager scenes;
    SceneManager::SetCurrent(&scenes);
    Scheduler scheduler;
    Scheduler::SetCurrent(&scheduler);
    Camera::SetScreenSize({kW, kH});

    Object* eye = scenes.CreateObject("Camera");
    eye->transform().setPosition({0, 0, -10});
    auto* cam = eye->AddComponent<Camera>();
    cam->setOrthographicSize(1);  // 32 px a unit
    cam->setBackgroundColor({0, 0, 0, 1});
    cam->setObliqueShear({0.2f, 0.2f});

    Mesh cube = Mesh::box({1, 1, 1});
    Material red{{1, 0, 0, 1}, nullptr, false}, green{{0, 1, 0, 1}, nullptr, false};
    auto addCube = [&](const std::string& name, Vec3 at, Material* m, Mesh* mesh) {
        Object* o = scenes.CreateObject(name);
        o->transform().setPosition(at);
        o->AddComponent<MeshFilter>()->setMesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        r->setMaterial(m);
        return r;
    };
    addCube("red", {0.8f, 0, 0}, &red, &cube);
    addCube("disabled", {-0.8f, 0, 0}, &green, &cube)->setEnabled(false);
    addCube("inactive", {-0.8f, 0.5f, 0}, &green, &cube)->object().SetActive(false);
    addCube("no mesh", {-0.8f, -0.5f, 0}, &green, nullptr);

    Object* back = scenes.CreateObject("Backdrop");
    back->transform().setPosition({0, 0, 20});
    auto* sprite = back->AddComponent<SpriteRenderer>();
    sprite->setColor({0, 0, 1, 1});
    sprite->setCoverView(true);

    LogCapture log;
    SceneRenderer::Stats stats = SceneRenderer::Draw(renderer, cam);
    renderer.end();
    auto px = device.readPixels();
    auto rgb = [&](int x, int y) {
        const std::uint8_t* p = &px[(static_cast<size_t>(y) * kW + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(stats.meshes, 1);
    EXPECT_EQ(stats.sprites, 1);
    EXPECT_EQ(rgb(48 + 26, 32), (std::array<int, 3>{255, 0, 0})) << "the cube, at x = 0.8";
    EXPECT_EQ(rgb(48 - 26, 32), (std::array<int, 3>{0, 0, 255})) << "the disabled, inactive and meshless ones show nothing";
    EXPECT_EQ(rgb(48 - 26, 48), (std::array<int, 3>{0, 0, 255}));
    for (auto [x, y] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}})
        EXPECT_EQ(rgb(x, y), (std::array<int, 3>{0, 0, 255})) << "the backdrop covers the slanted view to its corners: " << x << "," << y;
    EXPECT_TRUE(log.errors.empty());

    SceneRenderer::Draw(renderer, nullptr);
    renderer.end();
    px = device.readPixels();
    EXPECT_EQ(rgb(48 + 26, 32), (std::array<int, 3>{0, 0, 0})) << "with no camera only the clearing";
}
