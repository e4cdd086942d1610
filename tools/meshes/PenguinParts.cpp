#include "PenguinParts.h"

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
        28, 18, true, centre);
    return b;
}

}  // namespace

// Pivot at the cell centre; the body stands 0.04 above the cell floor (y = -0.5), where
// the feet are.
MeshBuilder PenguinBody() { return Egg({0, -0.06f, 0}, {0.3f, 0.4f, 0.27f}, 0.18f); }

// Pivot at its centre; sits in front of the body, bulging out of its +x side.
MeshBuilder PenguinBelly() { return Egg({0, 0, 0}, {0.22f, 0.3f, 0.255f}, 0.15f); }

// Pivot at the neck, the head's lowest point, so that a clip nods it about there.
MeshBuilder PenguinHead() { return Ellipsoid({0, 0.18f, 0}, {0.2f, 0.18f, 0.19f}, 24, 16); }

// Pivot at the base; points along +x, a little downwards.
MeshBuilder PenguinBeak() {
    MeshBuilder b;
    const float length = 0.14f, radius = 0.055f;
    b.surface(
        [=](float u, float v) {
            float theta = u * 2 * kPi, r = radius * (1 - v);
            return Vec3{length * v, r * std::sin(theta) * 0.8f, r * std::cos(theta)};
        },
        12, 4, true, {length * 0.3f, 0, 0});
    b.polygon({{0, 0, radius}, {0, -radius * 0.8f, 0}, {0, 0, -radius}, {0, radius * 0.8f, 0}}, {-1, 0, 0});
    b.transform({1, 1, 1}, Quat::angleAxis(-12, {0, 0, 1}), {});
    return b;
}

// Pivot at the eye's centre; white with a dark pupil looking out along -z (towards the
// camera) and a little forward. The far eye uses the same mesh mirrored (scale z = -1).
MeshBuilder PenguinEye() {
    MeshBuilder b = Ellipsoid({0, 0, 0}, {0.045f, 0.05f, 0.03f}, 14, 10);
    b.append(Ellipsoid({0.012f, 0.004f, -0.02f}, {0.022f, 0.028f, 0.014f}, 12, 8, {0.06f, 0.06f, 0.08f, 1}));
    return b;
}

// Pivot at the shoulder; hangs down and a little back, flat along z.
MeshBuilder PenguinFlipper() {
    MeshBuilder b = Ellipsoid({0, -0.15f, 0}, {0.065f, 0.17f, 0.025f}, 16, 12);
    b.transform({1, 1, 1}, Quat::angleAxis(-12, {0, 0, 1}), {});
    return b;
}

// Pivot at the heel, on the sole; the foot reaches forward along +x.
MeshBuilder PenguinFoot() { return Ellipsoid({0.065f, 0.03f, 0}, {0.11f, 0.03f, 0.07f}, 16, 8); }
