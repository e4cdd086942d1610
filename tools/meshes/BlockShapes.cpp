/*
 * Extrudes convex outlines into prisms with optional 45 degree chamfers. BevelledPrism first puts
 * the outline in counter-clockwise order, which the edge normals and the inset rely on, then hands
 * caps, walls and chamfer strips to MeshBuilder::polygon with an outward direction. Box is the
 * same path with a rectangle.
 */
#include "BlockShapes.h"
#include <algorithm>

namespace {

// Turns the edge by -90 degrees: (1, 0) along the bottom gives (0, -1). Neighbouring corners must
// differ, or the length is zero.
Vec2 outwardNormal(Vec2 a, Vec2 b) {  // of a counter-clockwise edge
    Vec2 d = b - a;
    float l = std::sqrt(d.x * d.x + d.y * d.y);
    return {d.y / l, -d.x / l};
}

// The profile moved inwards by `by` along every edge's normal.
std::vector<Vec2> inset(const std::vector<Vec2>& p, float by) {
    size_t n = p.size();
    std::vector<Vec2> out;
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        Vec2 n0 = outwardNormal(prev, cur), n1 = outwardNormal(cur, next);
        // The corner moves along the bisector far enough to keep both edges `by` away.
        Vec2 bis = n0 + n1;
        float l = std::sqrt(bis.x * bis.x + bis.y * bis.y);
        bis = bis * (1 / l);
        float cosHalf = bis.x * n0.x + bis.y * n0.y;
        // At a right angle cosHalf is 0.707, so the corner moves 1.414 * by along the bisector,
        // which is exactly `by` along both axes.
        out.push_back(cur - bis * (by / cosHalf));
    }
    return out;
}

}  // namespace

MeshBuilder BevelledPrism(std::vector<Vec2> profile, float depth, float bevel) {
    MeshBuilder b;
    float area2 = 0;
    for (size_t i = 0; i < profile.size(); ++i) {
        Vec2 p = profile[i], q = profile[(i + 1) % profile.size()];
        area2 += p.x * q.y - q.x * p.y;
    }
    // area2 is twice the signed area; negative means clockwise corners, whose normals would point
    // inwards.
    if (area2 < 0) std::reverse(profile.begin(), profile.end());
    size_t n = profile.size();
    float h = depth / 2;
    std::vector<Vec2> in = bevel > 0 ? inset(profile, bevel) : profile;
    auto at = [](Vec2 p, float z) { return Vec3{p.x, p.y, z}; };
    std::vector<Vec3> front, back;
    for (Vec2 p : in) front.push_back(at(p, -h)), back.push_back(at(p, h));
    b.polygon(front, {0, 0, -1});
    b.polygon(back, {0, 0, 1});
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        Vec2 nn = outwardNormal(profile[i], profile[j]);
        Vec3 side{nn.x, nn.y, 0};
        b.polygon({at(profile[i], -h + bevel), at(profile[j], -h + bevel), at(profile[j], h - bevel), at(profile[i], h - bevel)},
                  side);
        // Each strip goes `bevel` inwards and `bevel` deep, hence 45 degrees. Without a bevel it
        // would have no width.
        if (bevel > 0) {
            b.polygon({at(in[i], -h), at(in[j], -h), at(profile[j], -h + bevel), at(profile[i], -h + bevel)},
                      Vec3{nn.x, nn.y, -1});
            b.polygon({at(in[i], h), at(in[j], h), at(profile[j], h - bevel), at(profile[i], h - bevel)},
                      Vec3{nn.x, nn.y, 1});
        }
    }
    return b;
}

MeshBuilder Box(Vec3 size, float bevel) {
    Vec2 h{size.x / 2, size.y / 2};
    return BevelledPrism({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, size.z, bevel);
}
