#pragma once
// Triangles with position, normal, uv and colour per vertex. Made and changed without GL
// (headless runs load meshes too); sent to the GPU on the first draw after a change.
// Copies share nothing: a copy is sent on its own.
#include "platform/base/Math.h"
#include "platform/render/Revision.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

struct Bounds {
    Vec3 min, max;  // both zero for an empty mesh
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

class Mesh {
public:
    Mesh() = default;
    // Every three indices make a triangle. Indices past the vertices are dropped with
    // their triangle (one error line), so a drawn mesh never reads outside its vertices.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;

    // An OBJ file (see ObjLoader); a missing or broken file logs one error line and gives
    // no mesh.
    static std::unique_ptr<Mesh> load(const std::string& path, bool flatNormals = false);
    static std::unique_ptr<Mesh> LoadAsset(const std::string& file, const std::string&) { return load(file); }
    // A box of the given size centred on the origin, one flat normal per face.
    static Mesh box(Vec3 size, Color color = {});

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }
    void set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // Gives every triangle its own vertices with the triangle's normal: crisp faces.
    void makeFlatNormals();

    // The triangles make closed surfaces seen from outside (see ClosedSurface): an opaque
    // draw may leave out their back faces. Found once a change.
    bool closed() const;

    // Changes with every change of the triangles (and differs between meshes).
    std::uint64_t revision() const { return revision_; }

    // The GL vertex array, sent on first use after a change; 0 with no device open or no
    // triangles. For the renderer.
    unsigned vertexArray() const;

private:
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0, context = 0;
        bool stale = true;
    };
    void release() const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t revision_ = NewRevision();
    mutable Gpu gpu_;
    mutable std::uint64_t closedFor_ = 0;  // the revision `closed_` was found for
    mutable bool closed_ = false;
};

}  // namespace engine
