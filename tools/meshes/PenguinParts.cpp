#include "PenguinParts.h"
#include "BlockShapes.h"

using engine::kPi;

namespace {

// An egg: an ellipsoid whose upper half narrows, like a penguin's body.
MeshBuilder Egg(Vec3 centre, Vec3 radii, float narrowing) {
    MeshBuilder b;
    b.surface(
        [=](float u, float v) {
            float theta = u * 2 * kPi, phi = v * kPi;
            float y = -std::cos(phi);
            float squeeze = 1 - narrowing * std::max(0.0f, y);
            return centre + Vec3{radii.x * squeeze * std::sin(phi) * std::cos(theta), radii.y * y,
                                 radii.z * squeeze * std::sin(phi) * std::sin(theta)};
        },
        18, 11, true, centre);
    return b;
}

// The head's ellipsoid; the face patch lies just outside it.
const Vec3 kHeadCentre{0, 0.18f, 0}, kHeadRadii{0.2f, 0.18f, 0.19f};

}  // namespace

// Pivot at the cell centre; the body stands 0.04 above the cell floor (y = -0.5), where
// the feet are.
MeshBuilder PenguinBody() { return Egg({0, -0.06f, 0}, {0.3f, 0.4f, 0.27f}, 0.18f); }

// Pivot at its centre; sits in front of the body, bulging out of its +x side.
MeshBuilder PenguinBelly() { return Egg({0, 0, 0}, {0.22f, 0.3f, 0.255f}, 0.15f); }

// Pivot at the neck, the head's lowest point, so that a clip nods it about there.
MeshBuilder PenguinHead() { return Ellipsoid(kHeadCentre, kHeadRadii, 16, 10); }

// Pivot at the neck, like the head's. The white mask of the story pictures: a shell just
// outside the head over its front and both cheeks, up past the eyes at the sides and dipping
// at the middle of the brow, down to the chin where the belly begins.
MeshBuilder PenguinFace() {
    MeshBuilder b;
    const float reach = 115 * kPi / 180, grow = 1.04f;
    b.surface(
        [=](float u, float v) {
            float theta = (2 * u - 1) * reach;  // 0 looks forward (+x), negative towards the camera
            float side = std::fabs(std::sin(theta));
            float top = (0.56f + 0.13f * side) * kPi, bottom = 0.1f * kPi;
            float phi = bottom + v * (top - bottom);
            return kHeadCentre + Vec3{kHeadRadii.x * grow * std::sin(phi) * std::cos(theta), -kHeadRadii.y * grow * std::cos(phi),
                                      kHeadRadii.z * grow * std::sin(phi) * std::sin(theta)};
        },
        12, 6, true, kHeadCentre);
    return b;
}

// Pivot at the base; points along +x, a little downwards.
MeshBuilder PenguinBeak() {
    MeshBuilder b;
    const float length = 0.14f, radius = 0.055f;
    b.surface(
        [=](float u, float v) {
            float theta = u * 2 * kPi, r = radius * (1 - v);
            return Vec3{length * v, r * std::sin(theta) * 0.8f, r * std::cos(theta)};
        },
        8, 3, true, {length * 0.3f, 0, 0});
    b.polygon({{0, 0, radius}, {0, -radius * 0.8f, 0}, {0, 0, -radius}, {0, radius * 0.8f, 0}}, {-1, 0, 0});
    b.transform({1, 1, 1}, Quat::angleAxis(-12, {0, 0, 1}), {});
    return b;
}

// Pivot at the eye's centre; a dark oval on the white face with a glint, looking out along
// -z (towards the camera). The far eye uses the same mesh mirrored (scale z = -1).
MeshBuilder PenguinEye() {
    MeshBuilder b = Ellipsoid({0, 0, 0}, {0.032f, 0.042f, 0.018f}, 10, 6, {0.07f, 0.07f, 0.1f, 1});
    b.append(Ellipsoid({0.009f, 0.014f, -0.014f}, {0.01f, 0.012f, 0.007f}, 6, 4));
    return b;
}

// Pivot at the shoulder; hangs down and a little back, flat along z.
MeshBuilder PenguinFlipper() {
    MeshBuilder b = Ellipsoid({0, -0.15f, 0}, {0.065f, 0.17f, 0.025f}, 10, 7);
    b.transform({1, 1, 1}, Quat::angleAxis(-12, {0, 0, 1}), {});
    return b;
}

// Pivot at the heel, on the sole; the foot reaches forward along +x.
MeshBuilder PenguinFoot() { return Ellipsoid({0.065f, 0.03f, 0}, {0.11f, 0.03f, 0.07f}, 10, 5); }

// Pivot at the cell centre, like the body's: a soft band round the neck, where the head
// meets the body, and its end hanging down the near side of the chest.
MeshBuilder PenguinScarf() {
    MeshBuilder b;
    const Vec3 centre{0.02f, 0.13f, 0};
    const Vec3 ring{0.245f, 0, 0.228f};  // the band's middle line round the neck
    const float thick = 0.035f, tall = 0.05f;
    b.surface(
        [=](float u, float v) {
            float a = u * 2 * kPi, t = v * 2 * kPi;
            float out = 1 + thick * std::cos(t) / ring.x;
            return centre + Vec3{ring.x * out * std::cos(a), tall * std::sin(t), ring.z * out * std::sin(a)};
        },
        18, 5, true, centre);
    MeshBuilder end = Box({0.08f, 0.2f, 0.025f});
    end.transform({1, 1, 1}, Quat::angleAxis(10, {0, 0, 1}), {0.12f, 0.01f, -0.27f});
    b.append(end);
    return b;
}
