#include "platform/render/Mesh.h"
#include "platform/render/ClosedSurface.h"
#include "platform/base/Log.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/ObjLoader.h"
#include <cstddef>

namespace engine {
namespace {

// Starts from the first vertex, not from a zero box, which would wrongly take in the origin for a
// mesh lying between x = 5 and x = 7.
Bounds boundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y), std::min(b.min.z, v.position.z)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y), std::max(b.max.z, v.position.z)};
    }
    return b;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    set(std::move(vertices), std::move(indices));
}

Mesh::~Mesh() { release(); }

// The GL handles are not copied, as both destructors would then delete the same objects; the copy
// makes its own when drawn.
Mesh::Mesh(const Mesh& other) : vertices_(other.vertices_), indices_(other.indices_), bounds_(other.bounds_) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices_ = other.vertices_;
        indices_ = other.indices_;
        bounds_ = other.bounds_;
        // The target keeps its own GL objects, and the next vertexArray() refills them.
        gpu_.stale = true;
        revision_ = NewRevision();
    }
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : vertices_(std::move(other.vertices_)), indices_(std::move(other.indices_)), bounds_(other.bounds_), gpu_(other.gpu_) {
    // Emptied so that the other mesh's destructor does not delete the handles now held here.
    other.gpu_ = {};
    other.bounds_ = {};
    other.revision_ = NewRevision();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        // Must come before gpu_ is overwritten, or the old GL objects could no longer be deleted.
        release();
        vertices_ = std::move(other.vertices_);
        indices_ = std::move(other.indices_);
        bounds_ = other.bounds_;
        gpu_ = other.gpu_;
        revision_ = NewRevision();
        other.gpu_ = {};
        other.bounds_ = {};
        other.revision_ = NewRevision();
    }
    return *this;
}

bool Mesh::closed() const {
    if (closedFor_ != revision_) {
        closed_ = IsClosedSurface(*this);
        closedFor_ = revision_;
    }
    return closed_;
}

std::unique_ptr<Mesh> Mesh::load(const std::string& path, bool flatNormals) {
    return ObjLoader::loadFile(path, flatNormals);
}

// Compacts the good triangles in place; kept never passes t, so no index is overwritten before it
// is read. Every index left is below the vertex count, which makeFlatNormals() relies on. One or
// two indices left over at the end are cut off without being counted: of 7 indices, 6 remain.
void Mesh::set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    size_t dropped = 0, kept = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() || indices[t + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        for (int k = 0; k < 3; ++k) indices[kept++] = indices[t + k];
    }
    if (dropped)
        Log::Error("Mesh: " + std::to_string(dropped) + " triangles with indices past its " +
                   std::to_string(vertices.size()) + " vertices dropped");
    indices.resize(kept);
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    bounds_ = boundsOf(vertices_);
    gpu_.stale = true;
    revision_ = NewRevision();
}

// Gives each triangle three vertices of its own, since a shared vertex can hold only one normal.
// Two triangles sharing an edge go from 4 vertices to 6. The normal follows the winding: it points
// to the side from which a, b, c run counter-clockwise.
void Mesh::makeFlatNormals() {
    std::vector<Vertex> out;
    std::vector<std::uint32_t> idx;
    out.reserve(indices_.size());
    idx.reserve(indices_.size());
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        Vertex a = vertices_[indices_[t]], b = vertices_[indices_[t + 1]], c = vertices_[indices_[t + 2]];
        Vec3 n = Cross(b.position - a.position, c.position - a.position).normalized();
        for (Vertex* v : {&a, &b, &c}) {
            v->normal = n;
            idx.push_back(static_cast<std::uint32_t>(out.size()));
            out.push_back(*v);
        }
    }
    vertices_ = std::move(out);
    indices_ = std::move(idx);
    gpu_.stale = true;
    revision_ = NewRevision();
}

Mesh Mesh::box(Vec3 size, Color color) {
    Vec3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it, so that (u x v) points outwards.
    struct Face { Vec3 n, u, v; };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    std::vector<Vertex> vs;
    std::vector<std::uint32_t> is;
    for (const Face& f : faces) {
        auto base = static_cast<std::uint32_t>(vs.size());
        const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& c : corner) {
            // Each coordinate of p is -1 or 1, and h scales it to the half size. For size (2, 4,
            // 6) the first corner of the +x face is (1, -1, -1), which becomes (1, -2, -3).
            Vec3 p = f.n + f.u * c[0] + f.v * c[1];
            vs.push_back({p * h, f.n, {(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f}, color});
        }
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) is.push_back(base + k);
    }
    return Mesh(std::move(vs), std::move(is));
}

void Mesh::release() const {
    // GL names mean something only in their own context; in another one the same numbers could
    // belong to other objects. Once the context is closed the handles are just forgotten.
    if (gpu_.vao && gpu_.context == GlFunctions::context()) {
        gl::DeleteVertexArrays(1, &gpu_.vao);
        gl::DeleteBuffers(1, &gpu_.vbo);
        gl::DeleteBuffers(1, &gpu_.ibo);
    }
    gpu_ = {};
}

// Needs the context current on this thread and leaves the returned array bound. Gives 0 with no
// context or no triangles.
unsigned Mesh::vertexArray() const {
    unsigned context = GlFunctions::context();
    if (context == 0 || indices_.empty()) return 0;
    if (gpu_.context != context) gpu_ = {};  // made in a context that is gone
    if (!gpu_.vao) {
        gl::GenVertexArrays(1, &gpu_.vao);
        gl::GenBuffers(1, &gpu_.vbo);
        gl::GenBuffers(1, &gpu_.ibo);
        gpu_.context = context;
        gl::BindVertexArray(gpu_.vao);
        gl::BindBuffer(GL_ARRAY_BUFFER, gpu_.vbo);
        // The vertex array records this index buffer binding, so binding the array again is enough
        // to bring it back.
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_.ibo);
        auto attribute = [](GLuint index, GLint count, size_t offset) {
            gl::EnableVertexAttribArray(index);
            gl::VertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(Vertex, position));
        attribute(1, 3, offsetof(Vertex, normal));
        attribute(2, 2, offsetof(Vertex, uv));
        attribute(3, 4, offsetof(Vertex, color));
        gpu_.stale = true;
    }
    gl::BindVertexArray(gpu_.vao);
    if (gpu_.stale) {
        // The GL_ARRAY_BUFFER binding is not part of the vertex array, so it is bound again before
        // the upload.
        gl::BindBuffer(GL_ARRAY_BUFFER, gpu_.vbo);
        gl::BufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STATIC_DRAW);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(std::uint32_t), indices_.data(), GL_STATIC_DRAW);
        gpu_.stale = false;
    }
    return gpu_.vao;
}

}  // namespace engine
