// The game scene as the player sees it: the main camera's framing, and the pixels of a
// drawn level (world 1, level 1: penguin at (0, -4), goal at (7, -4), a floor of blocks in
// row 5 with a gap at column 4).
#include "level/PlayerItemImage_CS.h"
#include "level/TextCut.h"
#include "platform/app/EngineParts.h"
#include "platform/app/EngineServices.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/ColourDifference.h"
#include "support/PlainWorlds.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

namespace {

using engine::Camera;
using engine::Vec3;

// How many pixels of two screenshots of one size differ by more than `tolerance` levels in
// a channel; -1 when either cannot be read or their sizes differ.
int PixelsApart(const std::string& fileA, const std::string& fileB, int tolerance) {
    int aw = 0, ah = 0, bw = 0, bh = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> a(stbi_load(fileA.c_str(), &aw, &ah, &n, 3), stbi_image_free),
        b(stbi_load(fileB.c_str(), &bw, &bh, &n, 3), stbi_image_free);
    if (!a || !b || aw != bw || ah != bh) return -1;
    int differing = 0;
    for (size_t i = 0; i < size_t(aw) * size_t(ah); ++i)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.get()[i * 3 + c]) - int(b.get()[i * 3 + c])) > tolerance) {
                ++differing;
                break;
            }
    return differing;
}

// A screenshot and the camera it was taken through (pixel rows from the top, as in the file).
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    float unit = 0;  // pixels per world unit
    Vec3 origin;     // the screen point of world (0, 0, 0)

    static Picture Load(const std::string& file, const Camera& cam) {
        Picture p;
        int n = 0;
        unsigned char* data = stbi_load(file.c_str(), &p.w, &p.h, &n, 3);
        if (!data) return p;
        p.rgb.assign(data, data + static_cast<size_t>(p.w) * p.h * 3);
        stbi_image_free(data);
        p.origin = cam.WorldToScreenPoint({0, 0, 0});
        p.unit = cam.WorldToScreenPoint({1, 0, 0}).x - p.origin.x;
        return p;
    }
    std::array<int, 3> at(float wx, float wy) const {
        int x = static_cast<int>(origin.x + wx * unit), y = h - 1 - static_cast<int>(origin.y + wy * unit);
        const unsigned char* q = &rgb[(static_cast<size_t>(y) * w + x) * 3];
        return {q[0], q[1], q[2]};
    }
    // The mean colour of a square of `half` units around a world point.
    std::array<int, 3> mean(float wx, float wy, float half = 0.05f) const {
        long s[3] = {0, 0, 0};
        int n = 0;
        for (float dy = -half; dy <= half; dy += 1 / unit)
            for (float dx = -half; dx <= half; dx += 1 / unit, ++n)
                for (int c = 0; c < 3; ++c) s[c] += at(wx + dx, wy + dy)[c];
        return {int(s[0] / n), int(s[1] / n), int(s[2] / n)};
    }
    // The share of a cell's pixels that pass a test.
    template <class F> float share(float wx, float wy, F test) const {
        int hit = 0, n = 0;
        for (float dy = -0.45f; dy <= 0.45f; dy += 1 / unit)
            for (float dx = -0.45f; dx <= 0.45f; dx += 1 / unit, ++n) hit += test(at(wx + dx, wy + dy)) ? 1 : 0;
        return float(hit) / float(n);
    }
};

bool dark(std::array<int, 3> c) { return c[0] < 60 && c[1] < 60 && c[2] < 75; }
bool gold(std::array<int, 3> c) { return c[0] > 170 && c[1] > 110 && c[2] < 90; }
bool blockFace(std::array<int, 3> c) { return c[0] >= 120 && c[0] <= 200 && c[2] - c[0] >= 40; }
bool tileFace(std::array<int, 3> c) { return c[0] >= 190 && c[2] >= 230; }
int distance(std::array<int, 3> a, std::array<int, 3> b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

std::string temp(const std::string& name) { return TestWorld::TempDir("look") + "/" + name; }

}  // namespace

TEST(GameSceneLook, CameraFramesTheGridAndThePanelOnEveryScreenShape) {
    struct Case {
        const char* size;
        float w, h;
    } cases[] = {{"1280x720", 1280, 720}, {"1024x768", 1024, 768}, {"2340x1080", 2340, 1080}, {"720x720", 720, 720}};
    for (auto& c : cases) {
        TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1, .extraArgs = {"--size", c.size}});
        ASSERT_TRUE(w.started()) << c.size;
        w.frames(2);
        Camera* cam = Camera::main();
        ASSERT_TRUE(cam) << c.size;
        EXPECT_EQ(cam->object().tag(), "MainCamera");
        // The frame around the grid, and the panel's area to its right, all on screen.
        for (Vec3 p : {Vec3{-0.9f, 0.9f, 0}, Vec3{7.9f, -5.9f, 0}, Vec3{8.35f, 1.1f, 0}, Vec3{11.75f, -6.1f, 0}}) {
            Vec3 s = cam->WorldToScreenPoint(p);
            EXPECT_GT(s.x, 0) << c.size << " x of " << p.x << "," << p.y;
            EXPECT_LT(s.x, c.w) << c.size << " x of " << p.x << "," << p.y;
            EXPECT_GT(s.y, 0) << c.size << " y of " << p.x << "," << p.y;
            EXPECT_LT(s.y, c.h) << c.size << " y of " << p.x << "," << p.y;
        }
        // A screen point maps back to the plane of the grid at any depth (an orthographic
        // view along +z), and the tap ray runs along +z.
        Vec3 s = cam->WorldToScreenPoint({7, -5, 0});
        Vec3 back = cam->ScreenToWorldPoint({s.x, s.y, 0});
        EXPECT_NEAR(back.x, 7, 1e-3f) << c.size;
        EXPECT_NEAR(back.y, -5, 1e-3f) << c.size;
        EXPECT_NEAR(cam->ScreenPointToRay(s).direction.z, 1, 1e-6f) << c.size;
    }
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1});
    w.frames(2);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    struct Point {
        Vec3 world, pixel;
    } points[] = {{{0, 0, 0}, {190.6f, 587.0f, 10}}, {{7, -5, 0}, {826.1f, 133.0f, 10}}};
    for (auto& p : points) {
        Vec3 s = cam->WorldToScreenPoint(p.world);
        EXPECT_NEAR(s.x, p.pixel.x, 0.5f) << p.world.x << "," << p.world.y;
        EXPECT_NEAR(s.y, p.pixel.y, 0.5f) << p.world.x << "," << p.world.y;
        EXPECT_NEAR(s.z, p.pixel.z, 1e-4f);
    }
}

// The command a player's machine runs with no display at all.
TEST(GameSceneLook, HeadlessScreenshotShowsGridBlocksPenguinAndGoal) {
    std::string png = temp("s.png"), data = TestWorld::TempDir("look-data");
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_CONF=/dev/null " + std::string(PENGUIN_EXE) +
                      " --headless --world 1 --level 1 --seconds 5 --screenshot " + png + " --data-dir " + data +
                      " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int pw = 0, ph = 0, n = 0;
    ASSERT_TRUE(stbi_info(png.c_str(), &pw, &ph, &n)) << "no PNG written";
    EXPECT_EQ(pw, 1280);
    EXPECT_EQ(ph, 720);

    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1});  // the same scene data, for the camera's conversions
    w.frames(2);
    ASSERT_TRUE(Camera::main());
    Picture pic = Picture::Load(png, *Camera::main());
    ASSERT_EQ(pic.w, 1280);

    // Where things are, from the bundled level's own text.
    std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/worlds/world1.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto rows = CutText(CutText(text, '/')[0], '\n');
    std::vector<std::pair<float, float>> blocks, free;
    std::pair<float, float> penguinCell{0, 0}, goalCell{0, 0};
    int emptyRow = -1;
    for (int r = 0; r < 6; ++r) {
        auto cells = CutText(rows[static_cast<size_t>(r)], ',');
        bool empty = true;
        for (int c = 0; c < 8; ++c) {
            const std::string& cell = cells[static_cast<size_t>(c)];
            std::pair<float, float> at{static_cast<float>(c), static_cast<float>(-r)};
            if (cell == "CubeBase") blocks.push_back(at);
            else if (cell == "Penguin") penguinCell = at;
            else if (cell == "ItemPlayer") goalCell = at;
            else free.push_back(at);
            empty = empty && cell.empty();
        }
        if (empty && emptyRow < 0) emptyRow = r;
    }
    ASSERT_FALSE(blocks.empty());
    ASSERT_GE(emptyRow, 0) << "the check of the grid lines wants one empty row";

    auto background = pic.mean(-1.3f, -2.5f);
    for (auto [x, y] : blocks) {
        auto c = pic.mean(x, y);
        EXPECT_TRUE(blockFace(c)) << "block at " << x << "," << y << ": " << c[0] << "," << c[1] << "," << c[2];
        EXPECT_GT(distance(c, background), 60) << "block at " << x << "," << y;
    }
    for (auto [x, y] : free) {
        if (std::fabs(x - penguinCell.first) + std::fabs(y - penguinCell.second) < 1.5f) continue;  // the penguin may lean over
        auto c = pic.mean(x + 0.25f, y + 0.25f);  // beside the snowflake in the middle
        EXPECT_TRUE(tileFace(c)) << "tile at " << x << "," << y << ": " << c[0] << "," << c[1] << "," << c[2];
        EXPECT_FALSE(blockFace(c)) << "no block in the free cell " << x << "," << y;
    }
    // The tiles' edges: darker lines between the cells of a row, where the camera draws
    // the tiles (at the back of the cells).
    Vec3 slant = Camera::main()->obliqueOffset(Camera::main()->WorldToScreenPoint({0, 0, 0.5f}).z);
    float rowY = -static_cast<float>(emptyRow) - 0.25f;
    for (int col = 0; col < 7; ++col) {
        int inside = pic.mean(col + 0.25f + slant.x, rowY, 0.02f)[0];
        int edge = pic.mean(col + 0.5f + slant.x, rowY + slant.y, 0.01f)[0];
        EXPECT_GT(inside - edge, 40) << "grid line after column " << col;
    }
    // The story's penguin shows mostly its white front; its dark back and head still fill
    // more than a tenth of its cell.
    EXPECT_GT(pic.share(penguinCell.first, penguinCell.second, dark), 0.12f) << "the penguin's dark body";
    EXPECT_LT(pic.share(free.back().first, free.back().second, dark), 0.01f) << "nothing dark in an empty cell";
    EXPECT_GT(pic.share(goalCell.first, goalCell.second, gold), 0.05f) << "the golden fish";
    auto frame = pic.mean(-0.7f, -2.5f);
    EXPECT_GT(distance(frame, background), 30) << "the frame stands out from the backdrop";
}

// The intro picture covers the level for its first seconds; these checks look at the level.
void hideStoryPictures() {
    if (engine::Object* story = engine::FindWithTag("WordCanvas")) story->SetActive(false);
}

// World w's plain level 1 with a player block set at (5, -4), the story pictures hidden;
// `look` reads the screenshot while the level is still loaded.
void WithPlacedBlock(int world, const char* block, const std::function<void(const Picture&, Camera*)>& look) {
    std::string png = temp(block + std::to_string(world) + ".png");
    TestWorld w({.worlds = PlainWorlds(), .world = world, .level = 1, .extraArgs = {"--screenshot", temp("end.png")}});
    ASSERT_TRUE(w.started());
    w.frames(3);
    hideStoryPictures();
    engine::Instantiate(engine::Assets::Get<engine::Template>(block), Vec3{5, -4, 0}, engine::Quat{});
    w.frames(2);
    ASSERT_TRUE(w.engine().services().screenshot(png));
    look(Picture::Load(png, *Camera::main()), Camera::main());
}

// The live object at a path of names, as "Penguin/Model/Body".
engine::Object* ByPath(const std::string& path) {
    for (auto& o : engine::SceneManager::current().objects())
        if (o->alive() && o->path() == path) return o.get();
    return nullptr;
}

// The penguin's colour where a part of it faces the camera: of the screen pixels the middles
// of its camera-facing triangles land on, the one of middle lightness (a few lie under other
// parts, the eyes on the mask, or in the shade of its lower side). Cheeks are told from the
// white mask they lie on by their vertex colour.
std::array<int, 3> PartColour(const Picture& pic, const Camera& cam, engine::Object& part, int pinkVertices) {
    auto* f = part.GetComponent<engine::MeshFilter>();
    if (!f || !f->mesh()) return {-1, -1, -1};
    const engine::Mat4 m = part.transform().localToWorld();
    std::vector<std::array<int, 3>> seen;
    const auto& vertices = f->mesh()->vertices();
    const auto& indices = f->mesh()->indices();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const engine::Vertex &va = vertices[indices[t]], &vb = vertices[indices[t + 1]], &vc = vertices[indices[t + 2]];
        const bool pink = va.color.b < 0.9f;
        if (pinkVertices >= 0 && pink != (pinkVertices == 1)) continue;
        const Vec3 a = m.transformPoint(va.position), b = m.transformPoint(vb.position), c = m.transformPoint(vc.position);
        const Vec3 at = (a + b + c) * (1.0f / 3), normal = (m.transformPoint(va.position + va.normal * 0.01f) - a) * 100;
        if (normal.z > -0.8f * normal.length()) continue;  // not facing the camera (which looks along +z)
        const Vec3 s = cam.WorldToScreenPoint(at + cam.obliqueOffset(cam.WorldToScreenPoint(at).z));  // drawn slanted by depth
        const int x = int(s.x), y = pic.h - 1 - int(s.y);
        if (x < 0 || y < 0 || x >= pic.w || y >= pic.h) continue;
        const unsigned char* q = &pic.rgb[(size_t(y) * pic.w + x) * 3];
        seen.push_back({q[0], q[1], q[2]});
    }
    if (seen.empty()) return {-1, -1, -1};
    auto light = [](const std::array<int, 3>& c) { return 299 * c[0] + 587 * c[1] + 114 * c[2]; };
    std::nth_element(seen.begin(), seen.begin() + long(seen.size() / 2), seen.end(),
                     [&](const auto& p, const auto& q) { return light(p) < light(q); });
    return seen[seen.size() / 2];
}

TEST(GameSceneLook, TurningThePenguinsBodyBlueChangesOnlyTheBody) {
    std::string png = temp("blue.png");
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1, .extraArgs = {"--screenshot", temp("end.png")}});
    ASSERT_TRUE(w.started());
    w.frames(3);
    hideStoryPictures();
    engine::Object* penguin = engine::FindWithTag("Player");
    ASSERT_TRUE(penguin);
    auto child = [](engine::Object* o, const std::string& name) -> engine::Object* {
        if (o)
            for (auto* c : o->transform().children())
                if (c->object().name() == name) return &c->object();
        return nullptr;
    };
    engine::Object* bodyObject = child(child(penguin, "Model"), "Body");
    engine::Object* headObject = child(bodyObject, "Head");
    ASSERT_TRUE(bodyObject && headObject);
    auto* body = bodyObject->GetComponent<engine::MeshRenderer>();
    auto* head = headObject->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(body && head);
    ASSERT_EQ(body->sharedMaterial(), head->sharedMaterial()) << "one dark material for both in the data";
    body->material()->color = {0.1f, 0.3f, 1, 1};
    ASSERT_TRUE(w.engine().services().screenshot(png));

    Picture pic = Picture::Load(png, *Camera::main());
    // The body's dark shows round the white belly, the head's above the mask and behind it.
    EXPECT_GT(pic.share(0, -4, [](std::array<int, 3> p) { return p[2] > 140 && p[0] < 80; }), 0.04f) << "the body is blue";
    EXPECT_GT(pic.share(0, -3.7f, dark), 0.04f) << "the head stays dark";
    EXPECT_EQ(head->drawnMaterial().color, head->sharedMaterial()->color);
    EXPECT_NEAR(head->sharedMaterial()->color.b, 0.18f, 1e-4f) << "the shared material is untouched";
}

TEST(GameSceneLook, DrawCallsOfAWholeFrameAndOfAnIdleOne) {
    // Level 2: world 1's first level animates its teaching hand on a first run.
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 2, .extraArgs = {"--screenshot", temp("end.png")}});
    ASSERT_TRUE(w.started());
    w.seconds(6);  // past the opening pictures: the penguin idles
    int meshes = 0;
    for (auto* r : engine::FindObjectsOfType<engine::MeshRenderer>())
        if (r->enabled() && r->mesh()) ++meshes;
    engine::DrawPart& drawing = w.engine().services().drawing();
    int calls = drawing.drawFrame();
    std::cout << "[ figures  ] " << meshes << " meshes, " << calls << " draw calls in a whole frame\n";
    EXPECT_GE(calls, meshes) << "one call a mesh";
    EXPECT_LE(calls, meshes + 30) << "sprites and the interface go out in batches";
    EXPECT_EQ(drawing.lastDrawCalls(), calls);

    EXPECT_EQ(drawing.drawChanges(), 0) << "nothing moved: nothing drawn";
    w.frames(1);
    int idle = drawing.drawChanges();
    std::cout << "[ figures  ] " << idle << " draw calls in an idle frame\n";
    EXPECT_GT(idle, 0) << "the idling penguin is drawn again";
    EXPECT_LT(idle, calls / 2) << "and little else";
}

// As the window paces it: the idle penguin's breath, a move of a pixel or so, waits; a
// pointer move is answered in its own frame (a button's hover size is such a small move).
TEST(GameSceneLook, ASmallSlowChangeWaitsButThePointerIsAnsweredAtOnce) {
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 2, .extraArgs = {"--screenshot", temp("end.png")}});
    ASSERT_TRUE(w.started());
    w.seconds(6);
    engine::DrawPart& drawing = w.engine().services().drawing();
    drawing.drawFrame();
    w.frames(1);
    EXPECT_EQ(drawing.drawChanges(true), 0) << "a breath of a pixel waits";
    engine::Input::Queue({engine::InputEvent::Kind::MouseMove, 0, {300, 300}});
    w.frames(1);
    EXPECT_GT(drawing.drawChanges(true), 0) << "the pointer moved: drawn in this frame";
}

// As the window paces it, a walk is no slow change: the walking penguin moves a pixel or
// more in each frame with a physics step (5 of 6 at 50 steps a second), so each of those
// frames draws it (held back to 20 a second, it judders), and only around it.
TEST(GameSceneLook, AWalkIsDrawnInEveryFrameItMovesAndOnlyWhereItGoes) {
    const std::string taps = temp("taps.txt");
    std::ofstream(taps) << "6.0 begin 0 -4 world\n6.1 end 0 -4 world\n";
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 2,
                 .extraArgs = {"--screenshot", temp("end.png"), "--replay", taps}});
    ASSERT_TRUE(w.started());
    w.seconds(7);  // tapped, walking
    engine::DrawPart& drawing = w.engine().services().drawing();
    drawing.drawFrame();
    int drawn = 0;
    for (int frame = 0; frame < 12; ++frame) {
        w.frames(1);
        if (drawing.drawChanges(true) == 0) continue;
        ++drawn;
        EXPECT_LT(drawing.lastDrawnShare(), 0.05) << "frame " << frame << " drew more than the walker's rectangles";
    }
    EXPECT_GE(drawn, 9) << "walking frames were held back";
}

// What the walk leaves drawn in parts, frame by frame (at one sample, its edges smoothed),
// is the picture of the same frame drawn whole: nothing stale behind the walker, round its
// smoothed outline or at its rectangles' borders.
TEST(GameSceneLook, AWalkDrawnInPartsLooksAsIfDrawnWhole) {
    const std::string taps = temp("taps.txt");
    std::ofstream(taps) << "6.0 begin 0 -4 world\n6.1 end 0 -4 world\n";
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 2,
                 .extraArgs = {"--screenshot", temp("end.png"), "--replay", taps, "--samples", "1"}});
    ASSERT_TRUE(w.started());
    w.seconds(6.5);
    engine::DrawPart& drawing = w.engine().services().drawing();
    ASSERT_TRUE(drawing.edgeSmoothing());
    drawing.setEdgeSmoothing(true);  // in every frame, as a window has it from its second one
    drawing.drawFrame();
    for (int frame = 0; frame < 40; ++frame) {
        w.frames(1);
        drawing.drawChanges();
    }
    const std::string parts = temp("parts.png"), whole = temp("whole.png");
    ASSERT_TRUE(drawing.screenshotAsKept(parts));
    ASSERT_TRUE(drawing.screenshot(whole));
    const int apart = PixelsApart(parts, whole, 8);
    ASSERT_GE(apart, 0) << "two screenshots of one size";
    EXPECT_LE(apart, 20) << "pixels of the walk drawn in parts that a whole frame draws otherwise";
}

// The first drawn frame draws every mesh with the one program that reads a picture; later
// frames draw the lit meshes without one (the penguin, the goal) with a plainer program.
// Both give the same pixels.
TEST(GameSceneLook, LaterFramesDrawThePenguinAsTheFirstDoes) {
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 2, .extraArgs = {"--screenshot", temp("end.png")}});
    ASSERT_TRUE(w.started());
    w.seconds(6);
    const std::string first = temp("first.png"), later = temp("later.png");
    ASSERT_TRUE(w.engine().services().screenshot(first));
    ASSERT_TRUE(w.engine().services().screenshot(later));
    EXPECT_EQ(PixelsApart(first, later, 1), 0);
}

TEST(GameSceneLook, MissingMeshOrTextureIsOneLineAndTheRestDraws) {
    std::string root = TestWorld::WriteFiles({
        {"templates/CubeBase.json", R"({ "name": "CubeBase", "tag": "CubeBase", "layer": 7,
            "components": [ { "type": "MeshFilter", "mesh": "meshes/no_such_block.obj" },
                            { "type": "MeshRenderer", "material": "materials/block_w1.json" } ] })"},
        {"materials/tile_w1.json", R"({ "texture": "sprites/tiles/no_such_tile.png", "lit": false })"},
    });
    std::string png = temp("missing.png");
    TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1, .extraArgs = {"--screenshot", temp("end.png")}, .assetRoot = root});
    ASSERT_TRUE(w.started()) << "missing files do not stop the game";
    w.frames(3);
    hideStoryPictures();
    ASSERT_TRUE(w.engine().services().screenshot(png));
    auto naming = [&](const std::string& what) {
        int n = 0;
        for (auto& e : w.errors()) n += e.find(what) != std::string::npos;
        return n;
    };
    EXPECT_EQ(naming("meshes/no_such_block.obj"), 1);
    EXPECT_EQ(naming("sprites/tiles/no_such_tile.png"), 1);
    Picture pic = Picture::Load(png, *Camera::main());
    EXPECT_FALSE(blockFace(pic.mean(1, -5))) << "the meshless blocks draw nothing";
    EXPECT_GT(pic.share(0, -4, dark), 0.12f) << "the penguin still draws";
    auto tile = pic.mean(3.25f, -2.25f);
    EXPECT_GT(tile[0], 200) << "untextured tiles draw in their colour";
    std::filesystem::remove_all(root);
}

// A placed block must never read as part of the level: in every world its face differs from
// the level's blocks and tiles by a colour difference of at least 25 (CIEDE2000, of the
// faces' mean colours in a screenshot).
TEST(GameSceneLook, PlayerBlocksStandApartFromEachWorldsLevel) {
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        WithPlacedBlock(world, "P_Rectangle", [&](const Picture& pic, Camera* cam) {
            // The front faces (z -0.5) are drawn slanted; the tiles lie at the back of the cells.
            Vec3 front = cam->obliqueOffset(cam->WorldToScreenPoint({0, 0, -0.5f}).z);
            Vec3 back = cam->obliqueOffset(cam->WorldToScreenPoint({0, 0, 0.5f}).z);
            auto player = pic.mean(5.5f + front.x, -4 + front.y, 0.4f);
            auto level = pic.mean(0 + front.x, -5 + front.y, 0.4f);
            auto tile = pic.mean(3 + back.x, -1 + back.y, 0.4f);
            double toLevel = DeltaE2000(player, level), toTile = DeltaE2000(player, tile);
            std::cout << "[ figures  ] world " << world << ": player block " << player[0] << "," << player[1] << "," << player[2]
                      << "; CIEDE2000 to the level block " << toLevel << ", to a tile " << toTile << "\n";
            EXPECT_GE(toLevel, 25);
            EXPECT_GE(toTile, 25);
        });
    }
    EXPECT_NEAR(DeltaE2000({255, 0, 0}, {0, 0, 255}), 52.88, 0.05) << "the difference itself, on a known pair";
}

// The panel's icon shows the block it hands out: in every world the icon's face is close in
// colour to a placed block's (CIEDE2000 of the mean colours, as above), so the player never
// drags one colour and gets another.
TEST(GameSceneLook, BlockIconsWearTheirWorldsBlockLook) {
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        WithPlacedBlock(world, "P_Square", [&](const Picture& pic, Camera* cam) {
            auto icons = engine::FindObjectsOfType<PlayerItemImage_CS>();
            ASSERT_EQ(icons.size(), 1u) << "the plain level offers one square";
            auto* image = icons[0]->object().GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->sprite());
            EXPECT_EQ(image->sprite()->name(), "Square");
            // The icon's middle, where it is drawn (the slant moves what lies off the focus plane).
            auto corners = image->rectTransform()->worldCorners();
            Vec3 centre = (corners[0] + corners[2]) * 0.5f;
            centre = centre + cam->obliqueOffset(cam->WorldToScreenPoint(centre).z);
            float half = 0.3f * std::fabs(corners[2].x - corners[0].x) * 112 / 256;  // of the square's cell
            auto icon = pic.mean(centre.x, centre.y, half);
            Vec3 front = cam->obliqueOffset(cam->WorldToScreenPoint({0, 0, -0.5f}).z);
            auto block = pic.mean(5 + front.x, -4 + front.y, 0.3f);
            double difference = DeltaE2000(icon, block);
            std::cout << "[ figures  ] world " << world << ": icon " << icon[0] << "," << icon[1] << "," << icon[2] << ", placed block "
                      << block[0] << "," << block[1] << "," << block[2] << "; CIEDE2000 " << difference << "\n";
            EXPECT_LT(difference, 12);
        });
    }
}

// The penguin of the level looks like the one of the story pictures (a white face and belly,
// the world's scarf, orange beak and feet) and stays cheap to draw: it is most of what an
// idle frame draws again.
TEST(GameSceneLook, ThePenguinWearsTheStoryLookOnAFewTriangles) {
    struct Case {
        int world;
        std::array<int, 3> scarf;  // the world's scarf colour as drawn, roughly
    } cases[] = {{1, {255, 95, 87}}, {3, {46, 196, 182}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        std::string png = temp("penguin.png");
        TestWorld w({.worlds = PlainWorlds(), .world = c.world, .level = 1, .extraArgs = {"--screenshot", temp("end.png")}});
        ASSERT_TRUE(w.started());
        w.frames(3);
        hideStoryPictures();
        size_t triangles = 0;
        std::function<void(engine::Transform&)> count = [&](engine::Transform& t) {
            if (auto* f = t.object().GetComponent<engine::MeshFilter>(); f && f->mesh()) triangles += f->mesh()->triangleCount();
            for (auto* child : t.children()) count(*child);
        };
        count(engine::FindWithTag("Player")->transform());
        std::cout << "[ figures  ] the penguin: " << triangles << " triangles\n";
        EXPECT_LT(triangles, 4000u);

        ASSERT_TRUE(w.engine().services().screenshot(png));
        Picture pic = Picture::Load(png, *Camera::main());
        auto near = [](std::array<int, 3> a, std::array<int, 3> b) { return distance(a, b) < 90; };
        float white = pic.share(0, -4, [](std::array<int, 3> p) { return p[0] > 225 && p[1] > 225 && p[2] > 215 && p[2] - p[0] < 20; });
        float orange = pic.share(0, -4, [&](std::array<int, 3> p) { return near(p, {255, 153, 26}); });
        float scarf = pic.share(0, -4, [&](std::array<int, 3> p) { return near(p, c.scarf); });
        EXPECT_GT(pic.share(0, -4, dark), 0.12f) << "the dark back and head";
        EXPECT_GT(white, 0.05f) << "the white face and belly";
        EXPECT_GT(orange, 0.004f) << "beak and feet";
        EXPECT_GT(scarf, 0.02f) << "the scarf";
    }
}

// Each world's level looks like its story pictures. The grid's frame is the world's own
// material: the mean colour of its border differs from every other world's by at least 15
// (CIEDE2000). The penguin is the pictures' penguin: its mask, belly, beak, cheeks and
// scarf, where they face the camera, within 10 of the colours of the story's penguin
// (sprites/story/penguin_w<k>.png, drawn with its feet at (128, 236), 2.1 pixels a unit
// of its drawing).
TEST(GameSceneLook, EachWorldsFrameIsItsOwnAndThePenguinWearsThePicturesColours) {
    struct Part {
        const char* name;
        const char* path;  // under the penguin's Model
        int pink;          // cheeks: 1, the mask without them: 0, else -1
        float px, py;      // in the story penguin's drawing
    } parts[] = {{"mask", "Body/Head/Face", 0, 30, -74}, {"cheek", "Body/Head/Face", 1, -11, -64},
                 {"belly", "Body/Belly", -1, 5, -30},    {"beak", "Body/Head/Beak", -1, 11, -66},
                 {"scarf", "Body/Scarf", -1, -24, -53}};
    std::vector<std::array<int, 3>> borders;
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        std::string png = temp("world-look.png");
        TestWorld w({.worlds = PlainWorlds(), .world = world, .level = 1, .extraArgs = {"--screenshot", temp("end.png")}});
        ASSERT_TRUE(w.started());
        w.frames(3);
        hideStoryPictures();
        ASSERT_TRUE(w.engine().services().screenshot(png));
        Camera& cam = *Camera::main();
        Picture pic = Picture::Load(png, cam);

        // The frame's border (0.4 wide round the grid, at depth 0.55): its top and left strips.
        Vec3 slant = cam.obliqueOffset(cam.WorldToScreenPoint({0, 0, 0.55f}).z);
        std::array<long, 3> sum{};
        int n = 0;
        auto add = [&](float x, float y) {
            auto c = pic.mean(x + slant.x, y + slant.y, 0.1f);
            for (int k = 0; k < 3; ++k) sum[k] += c[k];
            ++n;
        };
        for (float x = 0; x <= 7; x += 0.5f) add(x, 0.7f), add(x, -5.7f);
        for (float y = -5; y <= 0; y += 0.5f) add(-0.7f, y), add(7.7f, y);
        borders.push_back({int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)});
        std::cout << "[ figures  ] world " << world << " frame: " << borders.back()[0] << "," << borders.back()[1] << "," << borders.back()[2] << "\n";

        int pw = 0, ph = 0, channels = 0;
        unsigned char* story = stbi_load(engine::Assets::Resolve("sprites/story/penguin_w" + std::to_string(world) + ".png").c_str(), &pw, &ph,
                                         &channels, 3);
        ASSERT_TRUE(story) << "the story's penguin";
        for (const Part& part : parts) {
            engine::Object* o = ByPath("Penguin/Model/" + std::string(part.path));
            ASSERT_TRUE(o) << part.path;
            auto shown = PartColour(pic, cam, *o, part.pink);
            const int x = int(128 + 2.1f * part.px), y = int(236 + 2.1f * part.py);
            const unsigned char* q = story + (size_t(y) * pw + x) * 3;
            std::array<int, 3> drawn{q[0], q[1], q[2]};
            const double difference = DeltaE2000(shown, drawn);
            std::cout << "[ figures  ] world " << world << " " << part.name << ": " << shown[0] << "," << shown[1] << "," << shown[2]
                      << " against the picture's " << drawn[0] << "," << drawn[1] << "," << drawn[2] << ", CIEDE2000 " << difference << "\n";
            EXPECT_LT(difference, 10) << part.name;
        }
        stbi_image_free(story);
    }
    for (size_t a = 0; a < borders.size(); ++a)
        for (size_t b = a + 1; b < borders.size(); ++b)
            EXPECT_GE(DeltaE2000(borders[a], borders[b]), 15) << "the frames of worlds " << a + 1 << " and " << b + 1 << ": " << borders[a][0]
                                                              << "," << borders[a][1] << "," << borders[a][2] << " and " << borders[b][0] << ","
                                                              << borders[b][1] << "," << borders[b][2];
}

// The world is drawn multisampled where the graphics offer it: along a ramp's slanted edge
// the pixels take colours between the ramp's and the tile's; drawn with one sample they are
// one or the other. Ramp and tiles are made flat colours so that only the edge mixes them.
TEST(GameSceneLook, SlantedEdgesAreSmoothWhereMultisamplingIsOffered) {
    const std::array<int, 3> red{230, 30, 30}, tileColour{240, 247, 255};
    auto edgeMixes = [&](const char* samples, int& drawnWith) {
        std::string png = temp(std::string("edge") + samples + ".png");
        TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1, .extraArgs = {"--screenshot", temp("end.png"), "--samples", samples}});
        EXPECT_TRUE(w.started());
        w.frames(3);
        hideStoryPictures();
        auto flat = [](engine::MeshRenderer* r, std::array<int, 3> c) {
            engine::Material* m = r->material();
            m->texture = nullptr;
            m->lit = false;
            m->color = {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
        };
        for (engine::Object* tile : w.findAll("Tile")) flat(tile->GetComponent<engine::MeshRenderer>(), tileColour);
        w.engine().services().drawing().setEdgeSmoothing(false);  // multisampling alone (one sample: none)
        engine::Object* ramp = engine::Instantiate(engine::Assets::Get<engine::Template>("P_TriangleLeft"), Vec3{5, -4, 0}, engine::Quat{});
        w.frames(1);  // its start dresses it for the world
        flat(ramp->GetComponent<engine::MeshRenderer>(), red);
        EXPECT_TRUE(w.engine().services().screenshot(png));
        drawnWith = w.engine().services().drawing().samples();
        Camera* cam = Camera::main();
        Picture pic = Picture::Load(png, *cam);
        // The outline of the slope is its back edge, drawn up and right of the cell.
        Vec3 back = cam->obliqueOffset(cam->WorldToScreenPoint({0, 0, 0.5f}).z);
        int mixed = 0, rows = 0;
        for (float along = 0.25f; along <= 0.75f; along += 1 / pic.unit, ++rows) {
            float x = 4.5f + along + back.x, y = -4.5f + along + back.y;
            for (float across = -0.08f; across <= 0.08f; across += 0.5f / pic.unit) {
                auto p = pic.at(x - across, y + across);  // across the edge, up-left to down-right
                // Where it lies between the tile's colour and the ramp's, and how far off.
                double t = 0, len = 0, off = 0;
                for (int c = 0; c < 3; ++c) {
                    t += double(p[c] - tileColour[c]) * (red[c] - tileColour[c]);
                    len += double(red[c] - tileColour[c]) * (red[c] - tileColour[c]);
                }
                t /= len;
                for (int c = 0; c < 3; ++c) off += std::fabs(p[c] - (tileColour[c] + t * (red[c] - tileColour[c])));
                mixed += t > 0.15 && t < 0.85 && off < 30;
            }
        }
        return double(mixed) / rows;  // mixed pixels a row of the edge
    };
    int one = 0, many = 0;
    double plain = edgeMixes("1", one), smooth = edgeMixes("4", many);
    std::cout << "[ figures  ] along the edge, mixed pixels a row: " << plain << " with one sample, " << smooth << " with "
              << many << "\n";
    EXPECT_EQ(one, 1);
    EXPECT_LT(plain, 0.2) << "one sample: the edge is a staircase";
    if (many == 1) GTEST_SKIP() << "these graphics offer no multisampling";
    EXPECT_GE(many, 2);
    EXPECT_GT(smooth, 0.6) << "multisampled: the edge is smooth";
}

// Without multisampling (a software rasterizer, one sample a pixel) the world's edges are
// smoothed by a post pass: across the penguin's curved outline the pixels take colours
// between its body's and the tile's, where with smoothing turned off (--samples 1) each is
// one or the other. Body and tiles are made flat colours so that only the edge mixes them;
// the penguin stands in the middle of a cell, away from the grid's lines.
TEST(GameSceneLook, ThePenguinsOutlineIsSmoothAtOneSample) {
    const std::array<int, 3> red{230, 30, 30}, tileColour{240, 247, 255};
    auto outlineMixes = [&](bool smoothing) {
        TestWorld w({.worlds = PlainWorlds(), .world = 1, .level = 1, .extraArgs = {"--screenshot", temp("end.png"), "--samples", "1"}});
        EXPECT_TRUE(w.started());
        w.frames(3);
        hideStoryPictures();
        engine::DrawPart& drawing = w.engine().services().drawing();
        EXPECT_EQ(drawing.samples(), 1);
        EXPECT_TRUE(drawing.edgeSmoothing()) << "on by default at one sample";
        drawing.setEdgeSmoothing(smoothing);
        auto flat = [](engine::Object* o, std::array<int, 3> c) {
            engine::Material* m = o->GetComponent<engine::MeshRenderer>()->material();
            m->texture = nullptr;
            m->lit = false;
            m->color = {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
        };
        for (engine::Object* tile : w.findAll("Tile")) flat(tile, tileColour);
        for (const char* part : {"Body", "Body/Head", "Body/FlipperNear", "Body/FlipperFar", "Body/Scarf"})
            flat(ByPath("Penguin/Model/" + std::string(part)), red);
        engine::FindWithTag("Player")->transform().setPosition({3.15f, -4, 0});
        w.frames(1);
        std::string png = temp("outline.png");
        EXPECT_TRUE(w.engine().services().screenshot(png));
        Picture pic = Picture::Load(png, *Camera::main());
        // Rows across the left of the body, below the scarf: from the tile rightwards into the
        // body, the pixels between the last tile-coloured one and the first body-coloured one.
        int mixed = 0, rows = 0;
        for (float y = -4.35f; y <= -4.0f; y += 1 / pic.unit, ++rows) {
            float x = 2.62f;
            while (x < 3.1f && distance(pic.at(x, y), tileColour) < 40) x += 1 / pic.unit;
            for (; x < 3.1f && distance(pic.at(x, y), red) >= 40; x += 1 / pic.unit) {
                auto p = pic.at(x, y);
                double t = 0, len = 0;
                for (int c = 0; c < 3; ++c) {
                    t += double(p[c] - tileColour[c]) * (red[c] - tileColour[c]);
                    len += double(red[c] - tileColour[c]) * (red[c] - tileColour[c]);
                }
                mixed += t / len > 0.1 && t / len < 0.9;
            }
        }
        return double(mixed) / rows;
    };
    const double smooth = outlineMixes(true), plain = outlineMixes(false);
    std::cout << "[ figures  ] across the penguin's outline at one sample, mixed pixels a row: " << smooth << " smoothed, " << plain
              << " not\n";
    EXPECT_LT(plain, 0.2) << "unsmoothed: the outline is a staircase";
    EXPECT_GT(smooth, 0.6) << "smoothed: the outline is soft";
}

// During the run the tiles are put away; the grid still shows its cells, light and
// dimmed, and darker lines between them inside the frame, on every world (not a flat
// rectangle).
TEST(GameSceneLook, DuringTheRunTheGridKeepsItsCellsAndLines) {
    for (int world = 1; world <= 5; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        std::string png = temp("run.png");
        TestWorld w({.worlds = PlainWorlds(), .world = world, .level = 2, .extraArgs = {"--screenshot", temp("end.png")}});
        ASSERT_TRUE(w.started());
        w.frames(3);
        hideStoryPictures();
        engine::Object* tiles = w.find("GridPanel");
        ASSERT_TRUE(tiles);
        tiles->SetActive(false);  // as the run's start does
        ASSERT_TRUE(w.engine().services().screenshot(png));
        Picture pic = Picture::Load(png, *Camera::main());
        Vec3 slant = Camera::main()->obliqueOffset(Camera::main()->WorldToScreenPoint({0, 0, 0.6f}).z);
        const float rowY = -1.25f;  // an empty row
        for (int col = 0; col < 7; ++col) {
            auto inside = pic.mean(col + 0.25f + slant.x, rowY + slant.y, 0.02f);
            auto edge = pic.mean(col + 0.5f + slant.x, rowY + slant.y, 0.01f);
            EXPECT_GT(inside[0] + inside[1] + inside[2], 3 * 150) << "a light cell after column " << col;
            EXPECT_GT(distance(inside, edge), 60) << "a line after column " << col;
        }
        auto a = pic.mean(1.25f + slant.x, -1.25f + slant.y), b = pic.mean(5.25f + slant.x, -2.25f + slant.y);
        EXPECT_LT(distance(a, b), 24) << "the cells alike";
    }
}
