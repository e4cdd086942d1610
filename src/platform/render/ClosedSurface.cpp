#include "platform/render/ClosedSurface.h"
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

// Vertices at the same position, bit for bit, are one corner of the surface.
struct PositionKey {
    std::uint32_t x, y, z;
    bool operator<(const PositionKey& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
};

PositionKey KeyOf(Vec3 p) {
    PositionKey k{};
    std::memcpy(&k.x, &p.x, 4);
    std::memcpy(&k.y, &p.y, 4);
    std::memcpy(&k.z, &p.z, 4);
    return k;
}

}  // namespace

bool IsClosedSurface(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (indices.size() < 12) return false;  // fewer than four triangles close nothing
    std::map<PositionKey, std::uint32_t> corners;
    std::vector<std::uint32_t> corner(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v)
        corner[v] = corners.emplace(KeyOf(vertices[v].position), std::uint32_t(corners.size())).first->second;
    std::unordered_map<std::uint64_t, int> edges;  // from << 32 | to: how often
    double volume = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t c[3] = {corner[indices[t]], corner[indices[t + 1]], corner[indices[t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) return false;  // a degenerate triangle
        for (int k = 0; k < 3; ++k) ++edges[std::uint64_t(c[k]) << 32 | c[(k + 1) % 3]];
        const Vec3 a = vertices[indices[t]].position, b = vertices[indices[t + 1]].position,
                   d = vertices[indices[t + 2]].position;
        volume += double(Dot(a, Cross(b, d)));
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find((edge & 0xffffffffu) << 32 | edge >> 32);
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return volume > 0;
}

}  // namespace engine
