#include "PenguinParts.h"
#include "BlockShapes.h"

using engine::kPi;

// The round penguin of the story pictures, built facing +x (the way it walks) with its
// near side towards -z; the templates turn the whole model three-quarters towards the
// camera, so the face, both eyes and both cheeks are seen while it walks right. Sizes
// follow the pictures' penguin: a body almost as wide as it is tall, a big head that
// flows into it under the scarf, a white heart-shaped mask with big dark eyes.

namespace {

constexpr float kDeg = kPi / 180;

// An ellipsoid whose upper half narrows, like a penguin's body: the point at azimuth
// `around` (0 is +x, positive towards -z, the near side) and latitude `up` (radians).
struct Egg {
    Vec3 centre, radii;
    float narrowing = 0;
    Vec3 at(float around, float up, float grow = 1) const {
        float y = std::sin(up), ring = std::cos(up);
        float squeeze = 1 - narrowing * std::max(0.0f, y);
        return centre + Vec3{radii.x * grow * squeeze * ring * std::cos(around), radii.y * grow * y,
                             -radii.z * grow * squeeze * ring * std::sin(around)};
    }
};

// Where the parts sit, in the body's frame (the cell centre; soles at y -0.5).
const Egg kBody{{0, -0.08f, 0}, {0.4f, 0.38f, 0.39f}, 0.12f};
// The head in its own frame (pivot at the neck): its top at 0.49 in the body.
const Egg kHead{{0, 0.07f, 0}, {0.34f, 0.29f, 0.33f}, 0};
const Vec3 kBellyPivot{0.1f, -0.1f, 0};
// Where the near eye looks out of the head: degrees towards the near side and up.
constexpr float kEyeAzimuth = 24, kEyeLatitude = 14;

// A patch of an egg's surface just outside it: for each azimuth in -reach..reach, from
// latitude bottom(azimuth) up to top(azimuth). Rows of `rows` quads, `columns` across.
MeshBuilder Patch(const Egg& egg, float reach, const std::function<float(float)>& bottom,
                  const std::function<float(float)>& top, float grow, int columns, int rows, Vec3 origin) {
    MeshBuilder b;
    b.surface(
        [=](float u, float v) {
            float around = (2 * u - 1) * reach;
            float up = bottom(around) + v * (top(around) - bottom(around));
            return egg.at(around, up, grow) - origin;
        },
        columns, rows, true, egg.centre - origin);
    return b;
}

// A flattened ellipsoid lying on an egg at (around, up), its face out along the egg's
// normal there: width across, height up, depth out of the surface.
MeshBuilder OnSurface(const Egg& egg, float around, float up, Vec3 size, Color color, int steps, float lift) {
    MeshBuilder b = Ellipsoid({0, 0, 0}, {size.z, size.y, size.x}, steps, steps * 2 / 3 + 2, color);
    Vec3 p = egg.at(around, up, lift);
    Quat turn = Quat::angleAxis(around / kDeg, {0, 1, 0}) * Quat::angleAxis(up / kDeg * 0.6f, {0, 0, 1});
    b.transform({1, 1, 1}, turn, p);
    return b;
}

// The whole of an egg, smooth.
MeshBuilder WholeEgg(const Egg& egg) {
    MeshBuilder b;
    b.surface([&egg](float u, float v) { return egg.at(u * 2 * kPi, (v - 0.5f) * kPi); }, 20, 11, true, egg.centre);
    return b;
}

}  // namespace

// Pivot at the cell centre; the body stands 0.04 above the cell floor (y = -0.5), where
// the feet are.
MeshBuilder PenguinBody() { return WholeEgg(kBody); }

// Pivot at kBellyPivot: the white belly of the pictures, an oval over the body's front
// from the scarf down to just above the feet.
MeshBuilder PenguinBelly() {
    const float reach = 68 * kDeg;
    auto edge = [reach](float a) { return std::sqrt(std::max(0.0f, 1 - (a / reach) * (a / reach))); };
    return Patch(
        kBody, reach, [edge](float a) { return -0.3f * kPi * edge(a) - 0.05f * kPi; },
        [edge](float a) { return 0.22f * kPi * edge(a) - 0.02f * kPi; }, 1.012f, 14, 6, kBellyPivot);
}

// Pivot at the neck, the head's lowest point, so that a clip nods it about there.
MeshBuilder PenguinHead() { return WholeEgg(kHead); }

// Pivot at the neck, like the head's. The white mask of the pictures: a heart over the
// front of the head, its two lobes high above the eyes, dipping at the middle of the brow
// and down the sides to the cheeks, to the chin where the scarf is; and on it the two
// pink cheeks.
MeshBuilder PenguinFace() {
    const float reach = 78 * kDeg;
    auto top = [reach](float around) {
        float a = std::fabs(around) / kDeg;
        float lift = a < 30 ? 0.36f + 0.38f * std::sin(a / 30 * kPi / 2)
                            : 0.74f * std::cos(std::min(1.0f, (a - 30) / (reach / kDeg - 30)) * kPi / 2 * 0.9f);
        return std::asin(std::clamp(lift, -0.2f, 0.95f));
    };
    MeshBuilder b = Patch(kHead, reach, [](float) { return -0.3f * kPi; }, top, 1.02f, 16, 7, {});
    const Color blush{0.8f, 0.58f, 0.59f, 1};
    for (float side : {1.0f, -1.0f})
        b.append(OnSurface(kHead, side * 40 * kDeg, -0.06f, {0.07f, 0.042f, 0.012f}, blush, 8, 1.03f));
    return b;
}

// Pivot at the base; a small rounded beak pointing along +x, a little downwards, wider
// than it is tall as in the pictures.
MeshBuilder PenguinBeak() {
    MeshBuilder b;
    const float length = 0.1f, wide = 0.065f, tall = 0.045f;
    b.surface(
        [=](float u, float v) {
            float theta = u * 2 * kPi, r = 1 - v * v;
            return Vec3{length * v, tall * r * std::sin(theta), wide * r * std::cos(theta)};
        },
        10, 4, true, {length * 0.3f, 0, 0});
    b.transform({1, 1, 1}, Quat::angleAxis(-18, {0, 0, 1}), {});
    return b;
}

// Pivot at the eye's centre; the near eye (on the -z half of the face), a big dark oval
// lying on the mask with a white glint high on it. The far eye uses the same mesh
// mirrored (scale z = -1). A clip blinks it by its y scale.
MeshBuilder PenguinEye() {
    const float around = kEyeAzimuth * kDeg, up = kEyeLatitude * kDeg;
    const Vec3 centre = kHead.at(around, up, 1.03f);
    MeshBuilder b = OnSurface(kHead, around, up, {0.05f, 0.064f, 0.018f}, {0.07f, 0.07f, 0.1f, 1}, 10, 1.03f);
    b.append(OnSurface(kHead, around - 3 * kDeg, up + 5 * kDeg, {0.018f, 0.02f, 0.012f}, {1, 1, 1, 1}, 6, 1.075f));
    b.transform({1, 1, 1}, {}, Vec3{} - centre);
    return b;
}

// Pivot at the shoulder; hangs down and a little back, flat along z.
MeshBuilder PenguinFlipper() {
    MeshBuilder b = Ellipsoid({0, -0.15f, 0}, {0.07f, 0.18f, 0.03f}, 10, 7);
    b.transform({1, 1, 1}, Quat::angleAxis(-10, {0, 0, 1}), {});
    return b;
}

// Pivot at the heel, on the sole; the foot reaches forward along +x, wide and flat like
// the pictures' orange ovals.
MeshBuilder PenguinFoot() { return Ellipsoid({0.07f, 0.03f, 0}, {0.13f, 0.035f, 0.09f}, 10, 5); }

// Pivot at the cell centre, like the body's: a soft band round the neck, where the head
// meets the body, and its end hanging down the back of the near side.
MeshBuilder PenguinScarf() {
    MeshBuilder b;
    const Vec3 centre{0.01f, 0.04f, 0};
    const Vec3 ring{0.375f, 0, 0.365f};  // the band's middle line round the neck
    const float thick = 0.04f, tall = 0.05f;
    b.surface(
        [=](float u, float v) {
            float a = u * 2 * kPi, t = v * 2 * kPi;
            float out = 1 + thick * std::cos(t) / ring.x;
            return centre + Vec3{ring.x * out * std::cos(a), tall * std::sin(t), ring.z * out * std::sin(a)};
        },
        20, 5, true, centre);
    MeshBuilder end = Box({0.1f, 0.22f, 0.03f}, 0.01f);
    end.transform({1, 1, 1}, Quat::angleAxis(-40, {0, 1, 0}) * Quat::angleAxis(-12, {0, 0, 1}), {-0.2f, -0.08f, -0.33f});
    b.append(end);
    return b;
}
