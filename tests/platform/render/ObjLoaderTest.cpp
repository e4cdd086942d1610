#include "platform/render/ObjLoader.h"
#include "support/LogCapture.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {
const std::string kFixture = std::string(PENGUIN_SOURCE_DIR) + "/tests/platform/render/fixtures/quad_and_triangle.obj";
}

TEST(ObjLoader, ReadsFacesIndicesUvsNormalsAndColours) {
    LogCapture log;
    auto mesh = ObjLoader::loadFile(kFixture);
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(log.errors.empty());
    // The quad is a fan of two triangles over 4 shared corners; the triangle adds 3.
    EXPECT_EQ(mesh->triangleCount(), 3u);
    ASSERT_EQ(mesh->vertices().size(), 7u);
    EXPECT_EQ(mesh->bounds().min, (Vec3{0, 0, 0}));
    EXPECT_EQ(mesh->bounds().max, (Vec3{3, 1, 0.5f}));
    const auto& v = mesh->vertices();
    const auto& i = mesh->indices();
    EXPECT_EQ((std::vector<std::uint32_t>(i.begin(), i.begin() + 6)), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(v[2].uv, (Vec2{1, 1}));
    EXPECT_EQ(v[0].normal, (Vec3{0, 0, -1}));
    EXPECT_EQ(v[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(v[4].color, (Color{1, 0, 0, 1}));
    // No normals given: the face's own, by its winding (x then y gives +z).
    Vec3 n = v[6].normal;
    // An edge along x crossed with one of (0, 1, 0.5) gives (0, -0.5, 1); divided by its length of
    // about 1.118, that is (0, -0.447, 0.894).
    EXPECT_NEAR(n.x, 0.0f, 1e-3f);
    EXPECT_NEAR(n.y, -0.447f, 1e-3f);  // the third corner leans back along +z
    EXPECT_NEAR(n.z, 0.894f, 1e-3f);
}

TEST(ObjLoader, FlatNormalsGiveEachTriangleItsOwnCorners) {
    // The last argument asks for flat normals, which replace the file's own (1, 1, 1). The two
    // triangles share corners 1 and 2 but get separate copies, hence 6 vertices from 4 positions.
    // The second runs along z and then x, and z cross x is +y.
    auto mesh = ObjLoader::parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nvn 1 1 1\n"
                                 "f 1//1 2//1 3//1\nf 1//1 4//1 2//1\n", "two", true);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices().size(), 6u);
    EXPECT_EQ(mesh->vertices()[0].normal, (Vec3{0, 0, 1}));
    EXPECT_EQ(mesh->vertices()[3].normal, (Vec3{0, 1, 0}));
}

TEST(ObjLoader, BrokenContentLogsOneLineNamingFileAndLine) {
    struct Case { const char* text; const char* message; };
    // Line numbers count from 1. A fault of the whole file, such as having no faces, names no
    // line. In the 1/9 row the position is valid, but the text has no texture coordinates for the
    // 9 to refer to.
    const Case cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "Mesh file t.obj line 3: face index out of range"},
        {"v 0 0\n", "Mesh file t.obj line 1: a vertex needs x y z"},
        {"v 0 0 x\n", "Mesh file t.obj line 1: a vertex needs x y z"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "Mesh file t.obj line 3: a face needs three corners"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/9 2 3\n", "Mesh file t.obj line 4: face index out of range"},
        {"# nothing\nv 0 0 0\n", "Mesh file t.obj has no faces"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(ObjLoader::parse(c.text, "t.obj")) << c.text;
        // Comparing whole lists also fails if a second line is logged.
        EXPECT_EQ(log.errors, std::vector<std::string>{c.message}) << c.text;
    }
}

TEST(ObjLoader, MissingFileLogsOneLineAndGivesNoMesh) {
    LogCapture log;
    EXPECT_FALSE(Mesh::load("/nonexistent/thing.obj"));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Mesh file not found: /nonexistent/thing.obj"});
}

TEST(Mesh, BoxBoundsAndOutwardWinding) {
    Mesh box = Mesh::box({2, 1, 4});
    EXPECT_EQ(box.bounds().min, (Vec3{-1, -0.5f, -2}));
    EXPECT_EQ(box.bounds().max, (Vec3{1, 0.5f, 2}));
    EXPECT_EQ(box.triangleCount(), 12u);
    const auto& v = box.vertices();
    const auto& i = box.indices();
    for (size_t t = 0; t < i.size(); t += 3) {
        Vec3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        Vec3 n = Cross(b - a, c - a);
        EXPECT_GT(Dot(n, v[i[t]].normal), 0) << "triangle " << t / 3;
        // This works because the box is centred on the origin: for a corner on the +x face the
        // product is the half width, 1.
        EXPECT_GT(Dot(a, v[i[t]].normal), 0) << "normal points outwards";
    }
}

TEST(Mesh, IndicesPastTheVerticesAreDropped) {
    LogCapture log;
    // Index 7 is past the three vertices, so its whole triangle goes and the first one stays.
    Mesh m({Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2, 0, 1, 7});
    EXPECT_EQ(m.triangleCount(), 1u);
    EXPECT_EQ(log.errors.size(), 1u);
}
