// The game's meshes in assets/meshes: their extents, their outline as seen by the camera,
// and faces turned outwards.
#include "platform/render/Mesh.h"
#include "support/LogCapture.h"
#include <gtest/gtest.h>
#include <optional>

using namespace engine;

namespace {

// Gives null when loading fails, so callers assert on the pointer before using it.
std::unique_ptr<Mesh> loadAsset(const std::string& name) {
    return Mesh::load(std::string(PENGUIN_ASSETS_DIR) + "/meshes/" + name + ".obj");
}

// Whether a line along z through (x, y) meets a triangle of the mesh.
bool coversPoint(const Mesh& mesh, float x, float y) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    // Adding 2 to t, rather than taking 2 from the unsigned size, keeps an empty index list from
    // wrapping round to a huge bound.
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        Vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        // Twice the signed area of p, q and the point; the sign tells which side of the edge the
        // point is on. For (0,0), (1,0), (0,1) and the point (0.25, 0.25) the three values are
        // 0.25, 0.5 and 0.25.
        auto side = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        // Either sign is accepted, because a triangle may face towards or away from the viewer.
        // The sum below rejects triangles seen edge-on: a cube's side face projects to a line, and
        // a point further along that line, such as (0.5, 3), gives three zeros that would
        // otherwise count as covered.
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))
            if (std::fabs(s0) + std::fabs(s1) + std::fabs(s2) > 1e-9f) return true;
    }
    return false;
}

void expectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

}  // namespace

TEST(MeshAssets, BlocksHaveTheirGridExtentAndOutline) {
    struct Case {
        const char* name;
        Vec3 min, max;
        std::vector<Vec2> inside, outside;  // points of the side profile
    };
    // Blocks fill whole unit cells with the pivot in the middle of the bottom-left one, so a block
    // two cells wide runs from -0.5 to 1.5. Left and right variants share the same bounds, so only
    // the profile points tell them apart: (0.3, 0.2) is inside triangle_left and outside
    // triangle_right. Points keep a small distance from the edges to stay clear of rounding.
    const Case cases[] = {
        {"cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {{0, 0}, {0.45f, 0.45f}}, {{0.55f, 0}}},
        {"tile", {-0.48f, -0.48f, -0.025f}, {0.48f, 0.48f, 0.025f}, {{0, 0}}, {{0.49f, 0}}},
        {"square", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {{0, 0}, {-0.45f, 0.45f}}, {{0.6f, 0}}},
        {"rectangle", {-0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}, {{1.4f, 0.4f}, {-0.4f, -0.4f}}, {{0, 0.6f}}},
        {"triangle_left", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {{0.3f, 0.2f}, {0.4f, -0.4f}}, {{-0.3f, 0.2f}}},
        {"triangle_right", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {{-0.3f, 0.2f}, {-0.4f, -0.4f}}, {{0.3f, 0.2f}}},
        {"small_trap_up_left", {-0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}, {{1.4f, 0.4f}, {0.3f, 0.2f}}, {{-0.3f, 0.2f}}},
        {"small_trap_up_right", {-0.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}, {{-0.4f, 0.4f}, {0.7f, 0.2f}}, {{1.3f, 0.2f}}},
        {"big_trap_up_left", {-0.5f, -0.5f, -0.5f}, {2.5f, 1.5f, 0.5f}, {{2.4f, 1.4f}, {1.0f, 0.4f}}, {{0, 0.5f}, {1.0f, 1.2f}}},
        {"big_trap_up_right", {-0.5f, -0.5f, -0.5f}, {2.5f, 1.5f, 0.5f}, {{-0.4f, 1.4f}, {1.0f, 0.4f}}, {{2.0f, 0.5f}, {1.0f, 1.2f}}},
    };
    for (const Case& c : cases) {
        auto mesh = loadAsset(c.name);
        // A failed assert ends the whole test, so the blocks after a missing one are not checked
        // in that run.
        ASSERT_TRUE(mesh) << c.name;
        expectNear(mesh->bounds().min, c.min, 1e-4f, c.name);
        expectNear(mesh->bounds().max, c.max, 1e-4f, c.name);
        for (Vec2 p : c.inside) EXPECT_TRUE(coversPoint(*mesh, p.x, p.y)) << c.name << " covers " << p.x << "," << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(coversPoint(*mesh, p.x, p.y)) << c.name << " leaves " << p.x << "," << p.y;
    }
}

TEST(MeshAssets, GoalItemsAndPenguinPartsHaveTheirPlaceAndSize) {
    struct Case {
        const char* name;
        std::optional<float> minY;  // where the part stands, if it matters
        float maxExtent;            // largest side of the bounds
        bool centred;               // bounds centred on the pivot
    };
    const Case cases[] = {
        {"goal_fish", {}, 0.72f, true},        {"goal_pinecone", {}, 0.72f, true},
        {"goal_shell", {}, 0.72f, true},       {"goal_cactusflower", {}, 0.72f, true},
        {"goal_star", {}, 0.72f, true},        {"penguin_body", -0.46f, 0.82f, false},
        {"penguin_belly", {}, 0.76f, false},   {"penguin_head", -0.22f, 0.7f, false},
        {"penguin_beak", {}, 0.16f, false},    {"penguin_eye", {}, 0.14f, false},
        {"penguin_flipper", {}, 0.38f, false}, {"penguin_foot", -0.005f, 0.27f, false},
    };
    for (const Case& c : cases) {
        auto mesh = loadAsset(c.name);
        ASSERT_TRUE(mesh) << c.name;
        Vec3 size = mesh->bounds().size();
        EXPECT_LE(std::max({size.x, size.y, size.z}), c.maxExtent) << c.name;
        EXPECT_GT(std::max({size.x, size.y, size.z}), c.maxExtent * 0.6f) << c.name;
        if (c.minY) {
            EXPECT_NEAR(mesh->bounds().min.y, *c.minY, 1e-3f) << c.name;
        }
        if (c.centred) expectNear(mesh->bounds().center(), {0, 0, 0}, 1e-3f, c.name);
    }
    auto body = loadAsset("penguin_body");
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->bounds().size().y, 0.76f, 0.01f) << "the body is 0.76 high, the head over it";
}

TEST(MeshAssets, EveryFaceTurnsOutwards) {
    // The list is kept by hand: a new mesh is checked only once its name is added here.
    const char* names[] = {"cube", "tile", "square", "rectangle", "triangle_left", "triangle_right",
                           "small_trap_up_left", "small_trap_up_right", "big_trap_up_left", "big_trap_up_right",
                           "goal_fish", "goal_pinecone", "goal_shell", "goal_cactusflower", "goal_star",
                           "penguin_body", "penguin_belly", "penguin_head", "penguin_beak", "penguin_eye",
                           "penguin_flipper", "penguin_foot"};
    for (const char* name : names) {
        // A fresh capture for each mesh ties a logged error to the name being loaded.
        LogCapture log;
        auto mesh = loadAsset(name);
        ASSERT_TRUE(mesh) << name;
        EXPECT_TRUE(log.errors.empty()) << name;
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        int inward = 0;
        for (size_t t = 0; t + 2 < i.size(); t += 3) {
            // The cross product follows the corner order, so it gives the side the triangle faces
            // by its winding.
            Vec3 n = Cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position);
            // Only the sign of the dot product matters, so the sum of the corner normals needs no
            // normalising.
            Vec3 shading = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
            // Zero counts as a failure too, which also catches triangles with no area, whose cross
            // product is zero.
            if (Dot(n, shading) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << name << ": triangles wound against their normals";
    }
}

// Only a closed surface seen from outside may lose its back faces (the renderer culls them
// for opaque draws): every edge shared by two triangles running it opposite ways, and
// vertices joined by position (a box has four of its own for each face).
TEST(MeshAssets, OnlyClosedOutwardSurfacesCountAsClosed) {
    auto flipped = [](Mesh m, size_t triangles) {
        std::vector<std::uint32_t> i = m.indices();
        for (size_t t = 0; t < triangles && t * 3 + 2 < i.size(); ++t) std::swap(i[t * 3 + 1], i[t * 3 + 2]);
        m.set(m.vertices(), i);
        return m;
    };
    auto dropped = [](Mesh m) {
        std::vector<std::uint32_t> i = m.indices();
        i.resize(i.size() - 3);
        m.set(m.vertices(), i);
        return m;
    };
    auto corner = [](Vec3 at) { return Vertex{at, {0, 0, -1}, {0, 0}, {1, 1, 1, 1}}; };
    const Mesh box = Mesh::box({1, 2, 3});
    struct Case {
        const char* name;
        Mesh mesh;
        bool closed;
    } cases[] = {
        {"a box", box, true},
        {"a box with one triangle wound the other way", flipped(box, 1), false},
        {"a box turned inside out", flipped(box, box.triangleCount()), false},
        {"a box with a triangle missing", dropped(box), false},
        {"the penguin's body", *loadAsset("penguin_body"), true},
        {"the penguin's face, a mask over the head", *loadAsset("penguin_face"), false},
        {"a block", *loadAsset("cube"), true},
        {"a square of two triangles", Mesh({corner({0, 0, 0}), corner({1, 0, 0}), corner({1, 1, 0}), corner({0, 1, 0})}, {0, 1, 2, 0, 2, 3}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mesh.closed(), c.closed) << c.name;
}
