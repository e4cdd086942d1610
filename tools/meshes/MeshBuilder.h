#pragma once
// Collects triangles for one mesh and writes them as OBJ (with vertex colours after the
// position when any vertex is not white).
#include "platform/base/Math.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using engine::Color;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

class MeshBuilder {
public:
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        Color color;
    };

    // The colour of the vertices added from now on.
    MeshBuilder& paint(Color c) { color_ = c; return *this; }
    // Every vertex so far in one colour.
    MeshBuilder& repaint(Color c) {
        for (Vertex& v : vertices_) v.color = c;
        return *this;
    }
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv = {});
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    // A flat convex polygon facing `outward` (its corners in either order), uvs from x and y.
    void polygon(std::vector<Vec3> corners, Vec3 outward);
    // A faceted triangle, wound so that it faces `outward`.
    void facet(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
    // A surface over u in [0, 1] (around) and v in [0, 1] (along), `uSteps` x `vSteps`
    // quads. Smooth: shared vertices with normals from the surface; otherwise one flat
    // normal per quad, the low-poly look. Normals are turned away from `inside`.
    using SurfaceFunction = std::function<Vec3(float u, float v)>;
    void surface(const SurfaceFunction& f, int uSteps, int vSteps, bool smooth, Vec3 inside);
    // Every vertex scaled, then turned, then moved.
    MeshBuilder& transform(Vec3 scale, Quat rotation, Vec3 offset);
    void append(const MeshBuilder& other);
    // Moves the mesh so that its bounding box is centred on the origin.
    MeshBuilder& centre();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    bool writeObj(const std::string& path, const std::string& comment) const;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Color color_{1, 1, 1, 1};
};

// An ellipsoid centred at `centre` with the given radii, smooth.
MeshBuilder Ellipsoid(Vec3 centre, Vec3 radii, int around = 20, int along = 14, Color color = {1, 1, 1, 1});
