/*
 * Checks camera conversions against pixel positions worked out by hand. One table of world points
 * and expected pixels feeds two tests: a round trip through the point conversions, and a check
 * that the projection and view matrices put the same points on the same pixels. A third test
 * compares screen rays with the points that ScreenToWorldPoint gives at several depths, so the
 * conversions, matrices and rays are held to one another.
 */
#include "platform/render/CameraMath.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 kScreen{1600, 900};
constexpr float kHalfWidth = 5.0f * 1600 / 900;  // orthographic, size 5
// Half of the 60 degree view angle: at depth d the perspective view reaches d * kTan30 up from its
// axis, about 5.77 at depth 10.
const float kTan30 = std::tan(30 * kDeg2Rad);

CameraParams gameCamera() {  // the game's: orthographic at z = -10 looking along +z
    CameraParams c;
    c.orthographic = true;
    c.orthoSize = 5;
    c.position = {0, 0, -10};
    return c;
}
CameraParams perspectiveCamera() {
    CameraParams c = gameCamera();
    c.orthographic = false;
    c.fovY = 60;
    return c;
}
CameraParams turnedCamera() {  // at the origin looking along +x, its right is world -z
    CameraParams c = gameCamera();
    c.position = {};
    c.rotation = Quat::angleAxis(90, {0, 1, 0});
    return c;
}

void expectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct Case {
    const char* name;
    CameraParams camera;
    Vec3 world;
    Vec3 screen;  // x px, y px, depth
};

// In the "farther shrinks" row the point is 10 * tan30 to the right at depth 20, where the half
// height is 20 * tan30. That is half of it, and dividing by the 16:9 aspect gives 0.28125 of the
// half width: 800 + 225 = 1025 px.
std::vector<Case> cases() {
    return {
        {"ortho centre", gameCamera(), {0, 0, 0}, {800, 450, 10}},
        {"ortho top right", gameCamera(), {kHalfWidth, 5, 0}, {1600, 900, 10}},
        {"ortho bottom left, deeper", gameCamera(), {-kHalfWidth, -5, 3}, {0, 0, 13}},
        {"ortho +x is right, +y is up", gameCamera(), {kHalfWidth / 2, 2.5f, 0}, {1200, 675, 10}},
        {"ortho grid cell (3, -2)", gameCamera(), {3, -2, 0}, {800 + 3 * 90, 450 - 2 * 90, 10}},
        {"perspective centre", perspectiveCamera(), {0, 0, 0}, {800, 450, 10}},
        {"perspective top right", perspectiveCamera(), {10 * kTan30 * 16 / 9, 10 * kTan30, 0}, {1600, 900, 10}},
        {"perspective farther shrinks", perspectiveCamera(), {10 * kTan30, 0, 10}, {800 + 800 * 9.0f / 16 / 2, 450, 20}},
        {"turned camera forward", turnedCamera(), {7, 0, 0}, {800, 450, 7}},
        {"turned camera right is -z", turnedCamera(), {7, 0, -kHalfWidth}, {1600, 450, 7}},
    };
}

}  // namespace

TEST(CameraMath, WorldToScreenAndBack) {
    for (const Case& c : cases()) {
        Vec3 s = CameraMath::WorldToScreenPoint(c.camera, kScreen, c.world);
        expectNear(s, c.screen, 0.01f, c.name);
        // The computed point goes back in, not the table's rounded one, so the return trip can be
        // held to a tighter tolerance.
        expectNear(CameraMath::ScreenToWorldPoint(c.camera, kScreen, s), c.world, 1e-4f, std::string(c.name) + " back");
    }
}

TEST(CameraMath, MatricesAgreeWithTheConversions) {
    for (const Case& c : cases()) {
        Mat4 vp = CameraMath::ProjectionMatrix(c.camera, kScreen.x / kScreen.y) * CameraMath::ViewMatrix(c.camera);
        Vec3 ndc = vp.transformPoint(c.world);
        // Maps -1..1 to pixels, so an x of 0.5 becomes 1200. The depth is copied from the table
        // and compares equal by construction; the clip range is checked separately below.
        expectNear({(ndc.x + 1) / 2 * kScreen.x, (ndc.y + 1) / 2 * kScreen.y, c.screen.z}, c.screen, 0.05f, c.name);
        EXPECT_GT(ndc.z, -1) << c.name << " inside the clip range";
        EXPECT_LT(ndc.z, 1) << c.name;
    }
}

TEST(CameraMath, RayThroughAPixelPassesThroughItsPointsAtEveryDepth) {
    struct RayCase { const char* name; CameraParams camera; Vec2 pixel; Vec3 direction; };
    const RayCase rays[] = {
        {"ortho centre", gameCamera(), {800, 450}, {0, 0, 1}},
        {"ortho corner", gameCamera(), {0, 900}, {0, 0, 1}},
        {"perspective centre", perspectiveCamera(), {800, 450}, {0, 0, 1}},
        {"perspective top", perspectiveCamera(), {800, 900}, Vec3{0, kTan30, 1}.normalized()},
        {"turned", turnedCamera(), {800, 450}, {1, 0, 0}},
    };
    for (const RayCase& r : rays) {
        auto ray = CameraMath::ScreenPointToRay(r.camera, kScreen, r.pixel);
        expectNear(ray.direction, r.direction, 1e-5f, r.name);
        // The camera helpers leave the near distance at its default, which has to be 0.3 for this
        // to hold.
        expectNear(ray.origin, CameraMath::ScreenToWorldPoint(r.camera, kScreen, {r.pixel.x, r.pixel.y, 0.3f}), 1e-5f,
                   std::string(r.name) + " starts on the near plane");
        for (float depth : {1.0f, 10.0f, 55.0f}) {
            Vec3 p = CameraMath::ScreenToWorldPoint(r.camera, kScreen, {r.pixel.x, r.pixel.y, depth});
            // With a unit direction, the length of the cross product is the point's distance from
            // the ray's line.
            EXPECT_LT(Cross(p - ray.origin, ray.direction).length(), 1e-3f) << r.name << " at depth " << depth;
        }
    }
}
