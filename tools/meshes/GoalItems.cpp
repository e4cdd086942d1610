/*
 * Models five collectable items as flat-shaded meshes coloured per vertex. Each function assembles
 * its item from sampled surfaces, single facets and thin prisms, merging separately coloured parts
 * with append. Colour is set before the geometry it applies to, while prisms are repainted after
 * being built. The camera looks from -z, and the inside points and outward hints passed along
 * decide which side of a face is the front.
 */
#include "GoalItems.h"
#include "BlockShapes.h"

using engine::kDeg2Rad;
using engine::kPi;

namespace {

// A flat-shaded ellipsoid in one colour.
MeshBuilder Pebble(Vec3 centre, Vec3 radii, int around, int along, Color color) {
    MeshBuilder b;
    b.paint(color);
    b.surface(
        [=](float u, float v) {
            // phi runs from the bottom pole at v = 0 to the top at v = 1. Quads touching a pole
            // shrink to one triangle, and MeshBuilder::facet drops the empty one.
            float theta = u * 2 * kPi, phi = v * kPi;
            return centre + Vec3{radii.x * std::sin(phi) * std::cos(theta), -radii.y * std::cos(phi),
                                 radii.z * std::sin(phi) * std::sin(theta)};
        },
        around, along, false, centre);
    return b;
}

// Angles run counter-clockwise from +x, so 90 degrees points straight up.
Vec3 onCircle(float radius, float degrees, float z) {
    return {radius * std::cos(degrees * kDeg2Rad), radius * std::sin(degrees * kDeg2Rad), z};
}

}  // namespace

// Facing +x like the penguin, its side towards the camera.
MeshBuilder GoalFish() {
    const Color gold{1.0f, 0.76f, 0.16f, 1}, fin{0.96f, 0.52f, 0.08f, 1}, dark{0.1f, 0.08f, 0.06f, 1};
    MeshBuilder b;
    b.paint(gold);
    b.surface(
        [](float u, float v) {
            float theta = u * 2 * kPi;
            // sin(pi) comes out a hair below zero in float, and pow of that is NaN.
            float profile = std::pow(std::max(0.0f, std::sin(kPi * v)), 0.75f);
            // The body spans x from -0.2 to 0.26; the inside point at 0.03 below is its middle.
            return Vec3{-0.2f + 0.46f * v, 0.145f * profile * std::sin(theta), 0.07f * profile * std::cos(theta)};
        },
        8, 7, false, {0.03f, 0, 0});
    b.append(BevelledPrism({{-0.17f, 0.0f}, {-0.34f, 0.01f}, {-0.36f, 0.16f}}, 0.03f, 0).repaint(fin));
    b.append(BevelledPrism({{-0.17f, 0.0f}, {-0.36f, -0.16f}, {-0.34f, -0.01f}}, 0.03f, 0).repaint(fin));
    b.append(BevelledPrism({{-0.08f, 0.1f}, {0.08f, 0.12f}, {-0.06f, 0.21f}}, 0.025f, 0).repaint(fin));
    b.append(BevelledPrism({{-0.02f, -0.1f}, {-0.1f, -0.16f}, {0.06f, -0.11f}}, 0.02f, 0).repaint(fin));
    // One eye on each side. At this x and y the body's surface lies about 0.043 from the middle
    // plane, so an eye centred at 0.05 is partly sunk into it.
    b.append(Pebble({0.17f, 0.035f, -0.05f}, {0.022f, 0.022f, 0.014f}, 6, 4, dark));
    b.append(Pebble({0.17f, 0.035f, 0.05f}, {0.022f, 0.022f, 0.014f}, 6, 4, dark));
    return b;
}

// Rows of pointed scales round an egg-shaped core, a stalk on top.
MeshBuilder GoalPinecone() {
    const Color core{0.36f, 0.2f, 0.09f, 1}, scale{0.6f, 0.36f, 0.16f, 1}, scaleLight{0.7f, 0.46f, 0.22f, 1};
    auto radiusAt = [](float y) {  // y from -0.3 to 0.26
        float t = (y + 0.3f) / 0.56f;
        // Mapping t from 0..1 to 0.04..0.96 keeps the sine above zero at both ends, so the radius
        // never closes and pow gets a positive base.
        return 0.19f * std::pow(std::sin(kPi * std::min(1.0f, t * 0.92f + 0.04f)), 0.8f) * (1.05f - 0.35f * t);
    };
    MeshBuilder b = Pebble({0, -0.02f, 0}, {0.15f, 0.28f, 0.15f}, 8, 6, core);
    const int rows = 6, perRow = 7;
    for (int r = 0; r < rows; ++r) {
        float y = -0.24f + r * 0.088f;
        float rad = radiusAt(y), tipRad = rad + 0.055f;
        for (int k = 0; k < perRow; ++k) {
            // Odd rows are turned by half a scale, 25.7 of 51.4 degrees, so their scales sit over
            // the gaps of the row below.
            float a = (k + (r % 2) * 0.5f) * 360.0f / perRow, half = 180.0f / perRow;
            auto ring = [](float radius, float deg, float height) {
                return Vec3{radius * std::cos(deg * kDeg2Rad), height, radius * std::sin(deg * kDeg2Rad)};
            };
            // The base corners lie inside the row's radius, while the tip sticks out 0.055 beyond
            // it and hangs 0.035 lower.
            Vec3 left = ring(rad * 0.85f, a - half, y), right = ring(rad * 0.85f, a + half, y);
            Vec3 top = ring(rad * 0.8f, a, y + 0.08f), tip = ring(tipRad, a, y - 0.035f);
            // Only a direction for the hints: tilted up for the two upper faces and down for the
            // underside.
            Vec3 out = ring(1, a, 0);
            b.paint((k + r) % 2 ? scale : scaleLight);
            b.facet(left, top, tip, out + Vec3{0, 0.5f, 0});
            b.facet(top, right, tip, out + Vec3{0, 0.5f, 0});
            b.facet(left, tip, right, out - Vec3{0, 1.0f, 0});
        }
    }
    // The stalk starts at 0.24, below the core's top at 0.26, so no gap shows between them.
    b.append(BevelledPrism({{-0.025f, 0.24f}, {0.025f, 0.24f}, {0.03f, 0.33f}, {-0.02f, 0.33f}}, 0.05f, 0.008f)
                 .repaint({0.42f, 0.3f, 0.12f, 1}));
    return b;
}

// A scallop facing the camera: ribs fanning up from the hinge, pink and cream in turn.
MeshBuilder GoalShell() {
    const Color pink{1.0f, 0.58f, 0.56f, 1}, cream{1.0f, 0.86f, 0.7f, 1};
    const int ribs = 9;
    const float spread = 56, radius = 0.42f, hingeY = -0.23f;
    MeshBuilder b;
    for (int i = 0; i < ribs; ++i) {
        b.paint(i % 2 ? cream : pink);
        // Nine ribs share 34 to 146 degrees, about 12.4 each; the first runs from 34 to 46.4.
        float a0 = 90 - spread + 2 * spread * i / ribs, a1 = 90 - spread + 2 * spread * (i + 1) / ribs;
        // Each rib rises to a ridge in its middle and bulges towards the camera (-z).
        b.surface(
            [=](float u, float v) {
                float a = a0 + (a1 - a0) * u;
                // The rim is scalloped: at v = 1 the radius is 0.42 in the middle of a rib and
                // 0.395 at its sides. The two u steps put a vertex on that middle; an odd count
                // would miss the ridge.
                float r = radius * (0.12f + 0.88f * v) * (1 - 0.06f * std::pow(std::fabs(2 * u - 1), 2.0f));
                float dome = 0.09f * std::sin(kPi * (0.2f + 0.8f * v)) * (1 - 0.5f * std::fabs(a - 90) / spread);
                float ridge = 0.022f * (1 - std::fabs(2 * u - 1)) * v;
                Vec3 p = onCircle(r, a, -(dome + ridge));
                return p + Vec3{0, hingeY, 0};
            },
            2, 4, false, {0, 0, 0.2f});
    }
    // The flat back, so the shell is closed.
    std::vector<Vec3> back{{0, hingeY + radius * 0.12f * 0.0f, 0}};
    // Eighteen steps are two per rib, so the back's corners share the angles of the rib sides and
    // ridges.
    for (int i = 0; i <= 18; ++i) {
        float a = 90 - spread + 2 * spread * i / 18;
        back.push_back(onCircle(radius * 0.96f, a, 0) + Vec3{0, hingeY, 0});
    }
    b.paint(cream);
    b.polygon(back, {0, 0, 1});
    // The two ears beside the hinge.
    b.append(BevelledPrism({{-0.11f, hingeY - 0.02f}, {0.0f, hingeY - 0.02f}, {0.0f, hingeY + 0.09f}, {-0.1f, hingeY + 0.05f}},
                           0.05f, 0.01f).repaint(pink));
    b.append(BevelledPrism({{0.0f, hingeY - 0.02f}, {0.11f, hingeY - 0.02f}, {0.1f, hingeY + 0.05f}, {0.0f, hingeY + 0.09f}},
                           0.05f, 0.01f).repaint(pink));
    return b;
}

// A round ribbed cactus with a pink flower open on top.
MeshBuilder GoalCactusFlower() {
    const Color green{0.3f, 0.62f, 0.28f, 1}, pink{1.0f, 0.36f, 0.62f, 1}, yellow{1.0f, 0.86f, 0.2f, 1};
    MeshBuilder b;
    b.paint(green);
    const Vec3 c{0, -0.15f, 0};
    b.surface(
        [=](float u, float v) {
            float theta = u * 2 * kPi, phi = v * kPi;
            // Eight ribs need the 16 steps around: samples alternate between cos = 1 and -1,
            // giving radii 0.207 and 0.173. With 8 steps each sample would hit a crest and the
            // ribs would vanish.
            float rib = 1 + 0.09f * std::cos(8 * theta);
            return c + Vec3{0.19f * rib * std::sin(phi) * std::cos(theta), -0.17f * std::cos(phi),
                            0.19f * rib * std::sin(phi) * std::sin(theta)};
        },
        16, 8, false, c);
    const float flowerY = 0.015f;
    for (int k = 0; k < 8; ++k) {
        // The petal reaches from x = 0 to 0.24, so its inner end stays at the origin while it is
        // turned.
        MeshBuilder petal = Pebble({0.12f, 0, 0}, {0.12f, 0.02f, 0.055f}, 6, 4, pink);
        // The right-hand rotation acts first: the petal is tilted up by 32 degrees, then swung
        // round the y axis to its place.
        petal.transform({1, 1, 1}, Quat::angleAxis(k * 45.0f + 10, {0, 1, 0}) * Quat::angleAxis(32, {0, 0, 1}),
                        {0, flowerY, 0});
        b.append(petal);
    }
    b.append(Pebble({0, flowerY + 0.025f, 0}, {0.06f, 0.04f, 0.06f}, 8, 4, yellow));
    return b;
}

// A five-pointed star facing the camera, raised to a point front and back.
MeshBuilder GoalStar() {
    const Color yellow{1.0f, 0.84f, 0.15f, 1};
    MeshBuilder b;
    b.paint(yellow);
    std::vector<Vec3> rim;
    // Even corners are tips at 0.34, odd ones notches at 0.14; starting at 90 degrees points a tip
    // upwards.
    for (int i = 0; i < 10; ++i) rim.push_back(onCircle(i % 2 ? 0.14f : 0.34f, 90 + i * 36.0f, 0));
    Vec3 front{0, 0, -0.1f}, back{0, 0, 0.1f};
    for (int i = 0; i < 10; ++i) {
        Vec3 a = rim[i], c = rim[(i + 1) % 10];
        Vec3 mid = (a + c) * 0.5f;
        // Front and back share the rim at z = 0, so the two halves close; the hints push each face
        // away from that plane.
        b.facet(a, c, front, mid + Vec3{0, 0, -0.2f});
        b.facet(a, c, back, mid + Vec3{0, 0, 0.2f});
    }
    return b;
}
