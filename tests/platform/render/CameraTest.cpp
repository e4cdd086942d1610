// The Camera component: its placement from the object, the screen it converts for, the
// least width, the drawing-only slant, and which camera is the main one.
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "support/TestContext.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::SetCurrent(&scenes);
        Scheduler::SetCurrent(&scheduler);
        Camera::SetScreenSize({1000, 500});
    }

    Camera* make(const std::string& name, Vec3 position, std::string tag = "") {
        Object* o = scenes.CreateObject(name);
        o->setTag(std::move(tag));
        o->transform().setPosition(position);
        return o->AddComponent<Camera>();
    }
    TestContext test{"camera"};  // first: the screen and scenes below are its own
    SceneManager scenes;
    Scheduler scheduler;
};

// Where the drawing matrices put a world point, in pixels, for comparison with the
// conversions.
Vec3 drawnPixel(const Camera& c, Vec3 world) {
    Vec3 ndc = (c.projectionMatrix() * c.viewMatrix()).transformPoint(world);
    Vec2 s = Camera::screenSize();
    // Depth is left at 0, so callers compare only x and y by passing 0 as the expected z.
    return {(ndc.x + 1) * 0.5f * s.x, (ndc.y + 1) * 0.5f * s.y, 0};
}

}  // namespace

TEST_F(CameraTest, ConvertsThroughItsObjectsPlacementOverTheScreenSize) {
    Camera* cam = make("cam", {2, 1, -10});
    cam->setOrthographicSize(5);  // 10 units over 500 px: 50 px a unit
    // With the camera at (2, 1, -10), the corner row is (-8 - 2) * 50 + 500 = 0 across, (-4 - 1) *
    // 50 + 250 = 0 up, and 5 + 10 = 15 deep.
    struct Case {
        const char* name;
        Vec3 world, pixel;
    } cases[] = {
        {"the camera's axis lands mid-screen", {2, 1, 0}, {500, 250, 10}},
        {"one unit right and up", {3, 2, 0}, {550, 300, 10}},
        {"the bottom-left corner", {-8, -4, 5}, {0, 0, 15}},
        {"depth is the distance in front", {2, 1, -9}, {500, 250, 1}},
    };
    for (auto& c : cases) {
        expectNear(cam->WorldToScreenPoint(c.world), c.pixel, 1e-3f, c.name);
        expectNear(cam->ScreenToWorldPoint(c.pixel), c.world, 1e-4f, c.name);
    }
    auto ray = cam->ScreenPointToRay(Vec2{550, 300});
    expectNear(ray.origin, {3, 2, -10 + 0.3f}, 1e-4f, "the ray starts on the near plane");
    expectNear(ray.direction, {0, 0, 1}, 1e-6f, "and runs along the camera's axis");

    // The point below lies 10 units along +x from the camera, so it falls mid-screen at depth 10.
    cam->object().transform().setRotation(Quat::angleAxis(90, {0, 1, 0}));  // looks along +x
    expectNear(cam->WorldToScreenPoint({12, 1, -10}), {500, 250, 10}, 1e-3f, "a turned camera looks its own way");
    // The height is still 500 px for 10 units, so the scale stays 50 px a unit while the centre
    // moves to x = 250. One unit above the axis is therefore 250 + 50 = 300.
    Camera::SetScreenSize({500, 500});
    expectNear(cam->WorldToScreenPoint({12, 2, -10}), {250, 300, 10}, 1e-3f, "a new screen size counts at once");
}

TEST_F(CameraTest, LeastWidthMakesTheViewTallerOnNarrowScreensOnly) {
    Camera* cam = make("cam", {0, 0, -10});
    cam->setOrthographicSize(4);
    cam->setMinimumWidth(12);
    // viewSize is half the view's height: the larger of the set size and the least width divided
    // by twice the aspect. For 900x900 that is 12 / 1 / 2 = 6, which beats 4. A height of 0 counts
    // as aspect 1, which avoids dividing by zero.
    struct Case {
        Vec2 screen;
        float viewSize;
    } cases[] = {
        {{1600, 900}, 4},     // 14.2 wide already
        {{1200, 900}, 4.5f},  // 4:3: 12 wide, so 9 high
        {{900, 900}, 6},
        {{900, 0}, 6},        // no screen yet: taken as square
    };
    for (auto& c : cases) {
        Camera::SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(cam->viewSize(), c.viewSize) << c.screen.x << "x" << c.screen.y;
    }
    // 1200 px over 12 units is 100 px a unit, so x = -6 and x = 6 land exactly on the two edges.
    Camera::SetScreenSize({1200, 900});
    EXPECT_NEAR(cam->WorldToScreenPoint({-6, 0, 0}).x, 0, 1e-3f) << "the least width spans the screen";
    EXPECT_NEAR(cam->WorldToScreenPoint({6, 0, 0}).x, 1200, 1e-3f);
    // On this same 4:3 screen the orthographic view was widened to 4.5; in perspective the set
    // size of 4 comes back unchanged.
    cam->setOrthographic(false);
    EXPECT_FLOAT_EQ(cam->viewSize(), 4) << "perspective views keep their angle";
}

TEST_F(CameraTest, SlantMovesTheDrawingOffTheFocusDepthButNotTheConversions) {
    Camera* cam = make("cam", {0, 0, -10});
    cam->setOrthographicSize(5);
    // Taken before the slant is set, so it can serve as the unslanted reference for both the
    // conversions and the drawing.
    Vec3 plainFront = cam->WorldToScreenPoint({1, 1, -0.5f});
    cam->setObliqueShear({0.1f, 0.2f});  // focus depth 10: the plane z = 0
    for (Vec3 world : {Vec3{1, 1, 0}, Vec3{-3, 2, 0}}) {
        Vec3 conv = cam->WorldToScreenPoint(world);
        expectNear(drawnPixel(*cam, world), {conv.x, conv.y, 0}, 0.01f, "drawn where converted at the focus depth");
    }
    expectNear(cam->WorldToScreenPoint({1, 1, -0.5f}), plainFront, 1e-4f, "conversions ignore the slant");
    // Half a unit nearer: drawn 0.05 left and 0.1 down, 50 px a unit.
    Vec3 drawn = drawnPixel(*cam, {1, 1, -0.5f});
    // The offset is (depth - focus depth) * shear: (9.5 - 10) * 0.1 = -0.05 units, or -2.5 px,
    // across and (9.5 - 10) * 0.2 = -0.1 units, or -5 px, up.
    expectNear(drawn, {plainFront.x - 2.5f, plainFront.y - 5, 0}, 0.01f, "nearer things are drawn moved by -shear");
    expectNear(cam->obliqueOffset(9.5f), {-0.05f, -0.1f, 0}, 1e-6f, "the offset says as much");
    expectNear(cam->obliqueOffset(10), {}, 1e-6f, "none at the focus depth");
    cam->setOrthographic(false);
    expectNear(cam->obliqueOffset(9.5f), {}, 1e-6f, "perspective views are never slanted");
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheLowestDepth) {
    EXPECT_EQ(Camera::main(), nullptr) << "no camera";
    Camera* a = make("a", {});
    Camera* b = make("b", {});
    a->setDepth(2);
    b->setDepth(-1);
    EXPECT_EQ(Camera::main(), b) << "lowest depth";
    Camera* tagged = make("tagged", {}, "MainCamera");
    // The highest depth of the three, so this camera can only win through its tag.
    tagged->setDepth(5);
    EXPECT_EQ(Camera::main(), tagged) << "the tag wins";
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), b) << "a disabled camera is not the main one";
    tagged->setEnabled(true);
    tagged->object().SetActive(false);
    EXPECT_EQ(Camera::main(), b) << "nor is an inactive one";
    // The destruction is not flushed yet, so main() has to pass over an object that is merely
    // marked. The tagged camera is still inactive, which leaves the one with depth 2.
    scenes.Destroy(&b->object());
    EXPECT_EQ(Camera::main(), a) << "a destroyed camera is gone at once";
    scenes.FlushDestroyed();
    Camera* c = make("c", {});
    // Below the remaining camera's 2, so the new camera wins only if main() takes notice of
    // cameras added after the flush.
    c->setDepth(-3);
    EXPECT_EQ(Camera::main(), c) << "a camera made after others went is found";
    // The remaining cameras still exist in the fixture's manager, so this shows that main() looks
    // through the current manager. TearDown clears the pointer again, which changes nothing.
    SceneManager::SetCurrent(nullptr);
    EXPECT_EQ(Camera::main(), nullptr) << "no scenes at all";
}
