/*
 * Collects vertices and triangle indices for a mesh and writes them as an OBJ file. Shapes come in
 * as polygons, single facets or a sampled function, each with a hint of where outside is, from
 * which the corner order is worked out. Vertices take the builder's current colour as they are
 * added. transform and centre then change stored vertices in place, and append joins another
 * builder by shifting its indices.
 */
#include "MeshBuilder.h"
#include <algorithm>
#include <cstdio>

using engine::Cross;
using engine::Dot;
using engine::kPi;

// Adds a new entry even if an equal one exists, which lets faces meeting at an edge keep separate
// normals. The normal may have any nonzero length.
std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices_.push_back({position, normal.normalized(), uv, color_});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::polygon(std::vector<Vec3> corners, Vec3 outward) {
    // The summed cross products form a vector along the polygon's normal, wherever the origin
    // lies. If it opposes outward, the corners are reversed.
    Vec3 newell{};
    for (size_t i = 0; i < corners.size(); ++i) newell += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (Dot(newell, outward) < 0) std::reverse(corners.begin(), corners.end());
    Vec3 n = outward.normalized();
    std::vector<std::uint32_t> ids;
    for (Vec3 c : corners) ids.push_back(vertex(c, n, {c.x + 0.5f, c.y + 0.5f}));
    // Fans out from the first corner, so the outline should be convex; n corners give n - 2
    // triangles.
    for (size_t k = 1; k + 1 < ids.size(); ++k) triangle(ids[0], ids[k], ids[k + 1]);
}

void MeshBuilder::facet(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    Vec3 n = Cross(b - a, c - a);
    // The normal comes from the corners; outward only picks the side. Swapping b and c must go
    // with negating n, or order and normal would disagree.
    if (Dot(n, outward) < 0) std::swap(b, c), n = -n;
    if (n.sqrLength() < 1e-14f) return;  // degenerate
    triangle(vertex(a, n, {a.x, a.y}), vertex(b, n, {b.x, b.y}), vertex(c, n, {c.x, c.y}));
}

void MeshBuilder::surface(const SurfaceFunction& f, int uSteps, int vSteps, bool smooth, Vec3 inside) {
    auto point = [&](int i, int j) { return f(float(i) / uSteps, float(j) / vSteps); };
    if (!smooth) {
        for (int j = 0; j < vSteps; ++j)
            for (int i = 0; i < uSteps; ++i) {
                Vec3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1), d = point(i, j + 1);
                Vec3 centre = (a + b + c + d) * 0.25f;
                // Outward is taken from `inside` to the quad's centre, so that point must lie
                // behind the whole surface.
                Vec3 out = centre - inside;
                facet(a, b, c, out);
                facet(a, c, d, out);
            }
        return;
    }
    const float e = 1e-3f;
    std::vector<std::uint32_t> ids;
    // Both ends of u get their own vertices, even on a closed shape, so the texture coordinate can
    // run through to 1.
    for (int j = 0; j <= vSteps; ++j)
        for (int i = 0; i <= uSteps; ++i) {
            float u = float(i) / uSteps, v = float(j) / vSteps;
            Vec3 p = f(u, v);
            // Central differences, stepped inwards at the ends of v where poles sit.
            float v0 = std::max(0.0f, v - e), v1 = std::min(1.0f, v + e);
            // u is not clamped, so f must accept values slightly outside 0..1.
            Vec3 du = f(u + e, v) - f(u - e, v);
            Vec3 dv = f(u, v1) - f(u, v0);
            Vec3 n = Cross(du, dv);
            if (n.sqrLength() < 1e-14f) {  // a pole: use the direction from the inside
                Vec3 near = f(u, v < 0.5f ? 2 * e : 1 - 2 * e);
                n = near - inside;
                // Prefers the direction to the point itself and uses the nearby sample only if the
                // point coincides with `inside`.
                n = (p - inside).sqrLength() > 1e-10f ? p - inside : n;
            }
            if (Dot(n, p - inside) < 0) n = -n;
            ids.push_back(vertex(p, n, {u, v}));
        }
    // Matches the row-by-row order above: with 8 u steps, id(3, 2) is 2 * 9 + 3 = 21.
    auto id = [&](int i, int j) { return ids[j * (uSteps + 1) + i]; };
    // Quads at a pole lose a corner; their empty triangle is left out.
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        Vec3 pa = vertices_[a].position;
        Vec3 n = Cross(vertices_[b].position - pa, vertices_[c].position - pa);
        if (n.sqrLength() < 1e-14f) return;
        if (Dot(n, vertices_[a].normal + vertices_[b].normal + vertices_[c].normal) < 0) std::swap(b, c);
        triangle(a, b, c);
    };
    for (int j = 0; j < vSteps; ++j)
        for (int i = 0; i < uSteps; ++i) {
            add(id(i, j), id(i + 1, j), id(i + 1, j + 1));
            add(id(i, j), id(i + 1, j + 1), id(i, j + 1));
        }
}

MeshBuilder& MeshBuilder::transform(Vec3 scale, Quat rotation, Vec3 offset) {
    for (Vertex& v : vertices_) {
        v.position = rotation * (v.position * scale) + offset;
        // Normals are divided by the scale to stay perpendicular: with scale (1, 0.5, 1), (0.6,
        // 0.8, 0) becomes (0.6, 1.6, 0) before normalizing. Scale components must be positive, as
        // they are divisors and the triangle order is left alone.
        v.normal = (rotation * Vec3{v.normal.x / scale.x, v.normal.y / scale.y, v.normal.z / scale.z}).normalized();
    }
    return *this;
}

void MeshBuilder::append(const MeshBuilder& other) {
    // Taken before the insert, since it is the index where the other builder's vertices will
    // start.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (std::uint32_t i : other.indices_) indices_.push_back(base + i);
}

MeshBuilder& MeshBuilder::centre() {
    if (vertices_.empty()) return *this;
    Vec3 lo = vertices_[0].position, hi = lo;
    for (const Vertex& v : vertices_) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    // The middle of the bounding box, not the mean of the vertices, so dense areas do not pull it.
    Vec3 mid = (lo + hi) * 0.5f;
    for (Vertex& v : vertices_) v.position -= mid;
    return *this;
}

bool MeshBuilder::writeObj(const std::string& path, const std::string& comment) const {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    bool coloured = false;
    for (const Vertex& v : vertices_)
        coloured = coloured || !(v.color == Color{1, 1, 1, 1});
    std::fprintf(f, "# %s\n# Written by tools/meshes; change the generator, not this file.\n", comment.c_str());
    auto clean = [](float x) { return std::fabs(x) < 5e-5f ? 0.0f : x; };  // no "-0.0000"
    for (const Vertex& v : vertices_) {
        std::fprintf(f, "v %.4f %.4f %.4f", clean(v.position.x), clean(v.position.y), clean(v.position.z));
        if (coloured) std::fprintf(f, " %.3f %.3f %.3f", v.color.r, v.color.g, v.color.b);
        std::fprintf(f, "\n");
    }
    for (const Vertex& v : vertices_) std::fprintf(f, "vt %.4f %.4f\n", clean(v.uv.x), clean(v.uv.y));
    for (const Vertex& v : vertices_)
        std::fprintf(f, "vn %.4f %.4f %.4f\n", clean(v.normal.x), clean(v.normal.y), clean(v.normal.z));
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        std::fprintf(f, "f");
        // OBJ counts from 1, and the three lists are written in vertex order, so one index serves
        // position, texture and normal.
        for (int k = 0; k < 3; ++k) std::fprintf(f, " %u/%u/%u", indices_[t + k] + 1, indices_[t + k] + 1, indices_[t + k] + 1);
        std::fprintf(f, "\n");
    }
    // Buffered output may reach the disk only on closing, so a failed close is reported as a
    // failed write.
    return std::fclose(f) == 0;
}

MeshBuilder Ellipsoid(Vec3 centre, Vec3 radii, int around, int along, Color color) {
    MeshBuilder b;
    b.paint(color);
    b.surface(
        [&](float u, float v) {
            float theta = u * 2 * kPi, phi = v * kPi;  // v = 0 at the bottom pole
            return centre + Vec3{radii.x * std::sin(phi) * std::cos(theta), -radii.y * std::cos(phi),
                                 radii.z * std::sin(phi) * std::sin(theta)};
        },
        around, along, true, centre);
    return b;
}
