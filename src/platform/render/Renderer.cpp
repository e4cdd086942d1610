#include "platform/render/Renderer.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/GraphicsDevice.h"
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The last quad starts at vertex 4095 * 4 = 16380, so the largest index is 16383. The shared index
// buffer is built once for this many quads, so a batch may not grow past it.
constexpr size_t kMaxBatchQuads = 4096;  // indices fit 16 bits
constexpr float kWhole = std::numeric_limits<float>::infinity();  // a draw that wants the whole picture

const char* kVertexShader = R"(in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// Colours arrive straight and textures premultiplied; the result is premultiplied for
// the blend (one, one minus source alpha). Built a second time with PLAIN_LIT for lit
// meshes without a picture (the penguin, the goals): no texture read and no branch, which
// on a software rasterizer is most of such a fragment's cost; the same colours as the
// whole program gives them with its plain white texture.
const char* kFragmentShader = R"(in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;  // the texture's one channel is the alpha of white
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 tint = uColor * vColor;
    vec4 c = vec4(tint.rgb * tint.a, tint.a);
#ifndef PLAIN_LIT
    vec4 t = texture(uTexture, vUv);
    if (uCoverage != 0) t = t.rrrr;
    c *= t;
    if (uLit != 0)
#endif
    {
        float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        c.rgb *= uAmbient + uLightColor * diffuse;
    }
    fragColor = c;
}
)";

// The order matches locations 0 to 3, which ready() wires to the fields of Vertex; a null ends the
// list. Reordering one without the other feeds the shader the wrong fields.
const char* const kAttributes[] = {"aPosition", "aNormal", "aUv", "aColor", nullptr};

void setMatrix4(int location, const Mat4& m) { gl::UniformMatrix4fv(location, 1, GL_FALSE, m.m); }

// The inverse transpose keeps normals square to their faces under non-uniform scale.
Mat4 overlayProjection(float width, float height) {
    // Looking along +z like the game's cameras, so a mesh shows the same face here.
    return Mat4::ortho(0, width, 0, height, -1000, 1000) * Mat4::scaling({1, 1, -1});
}

// There is no bounds check: at + N must stay within 24. The fullest note is a mesh's, 16 matrix
// floats and 5 more, which ends at 21.
template <size_t N> void copyInto(std::array<float, 24>& to, size_t at, const float (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[at + i] = from[i];
}

// Whether a transform turns the winding of what it draws round: the sign of its
// determinant (of the whole matrix: a projection's mirror counts as the model's does).
bool Mirrors(const Mat4& m) {
    auto minor3 = [&](int skipRow, int skipCol) {
        float e[9];
        int k = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (r != skipRow && c != skipCol) e[k++] = m.at(r, c);
        return e[0] * (e[4] * e[8] - e[5] * e[7]) - e[1] * (e[3] * e[8] - e[5] * e[6]) + e[2] * (e[3] * e[7] - e[4] * e[6]);
    };
    float det = 0;
    for (int c = 0; c < 4; ++c) det += (c % 2 ? -1.0f : 1.0f) * m.at(0, c) * minor3(0, c);
    return det < 0;
}

// Under a scale of (2, 1, 1) a normal (1, 1, 0) has to become (0.5, 1, 0) to stay square to its
// face; the plain model matrix would give (2, 1, 0). The result is not unit length, so the
// fragment shader normalizes it.
void setNormalMatrix(int location, const Mat4& model) {
    Mat4 inv = model.inverse();
    float n[9];
    // GL reads n column by column, so writing row c of the inverse as column c does the
    // transposing.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) n[c * 3 + r] = inv.at(c, r);
    gl::UniformMatrix3fv(location, 1, GL_FALSE, n);
}

}  // namespace

Renderer::Renderer(GraphicsDevice& device) : device_(device) {}

Renderer::~Renderer() {
    // GL names mean something only in the context that made them. In another context the same
    // numbers could belong to other objects, so they are left alone there.
    if (quadVao_ && quadContext_ == GlFunctions::context()) {
        gl::DeleteVertexArrays(1, &quadVao_);
        gl::DeleteBuffers(1, &quadVbo_);
        gl::DeleteBuffers(1, &quadIbo_);
    }
}

bool Renderer::ready() {
    unsigned context = GlFunctions::context();
    if (!device_.isOpen() || context == 0) return false;
    if (brokenContext_ == context) return false;
    if (!textured_.shader.valid() && !textured_.build("renderer", kFragmentShader)) {
        brokenContext_ = context;  // said once; do not try again every frame
        return false;
    }
    // The plain program only once asked for: each program costs a software rasterizer's
    // first frame its compiling. Without it, the textured one draws everything.
    if (plainLit_ && !plain_.shader.valid() && plainContext_ != context) {
        plainContext_ = context;  // tried once in a context
        plain_.build("renderer (plain lit meshes)", (std::string("#define PLAIN_LIT\n") + kFragmentShader).c_str());
    }
    // Three texels a side and two levels, as pictures from files are sent on a software
    // rasterizer (off powers of two, mipmapped): untextured meshes then share their program.
    if (!white_) white_ = Texture::fromPixels(3, 3, std::vector<std::uint8_t>(3 * 3 * 4, 255));
    if (quadContext_ != context) {
        gl::GenVertexArrays(1, &quadVao_);
        gl::GenBuffers(1, &quadVbo_);
        gl::GenBuffers(1, &quadIbo_);
        quadContext_ = context;
        gl::BindVertexArray(quadVao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
        auto attribute = [](GLuint index, GLint count, size_t offset) {
            gl::EnableVertexAttribArray(index);
            gl::VertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(Vertex, position));
        attribute(1, 3, offsetof(Vertex, normal));
        attribute(2, 2, offsetof(Vertex, uv));
        attribute(3, 4, offsetof(Vertex, color));
        std::vector<std::uint16_t> indices;
        indices.reserve(kMaxBatchQuads * 6);
        for (std::uint16_t q = 0; q < kMaxBatchQuads; ++q)
            for (std::uint16_t k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(q * 4 + k));
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 2, indices.data(), GL_STATIC_DRAW);
    }
    return true;
}

bool Renderer::Program::build(const char* name, const char* fragmentSource) {
    if (!shader.build(name, kVertexShader, fragmentSource, kAttributes)) return false;
    u.viewProjection = shader.uniform("uViewProjection");
    u.model = shader.uniform("uModel");
    u.normalMatrix = shader.uniform("uNormalMatrix");
    u.color = shader.uniform("uColor");
    u.lit = shader.uniform("uLit");
    u.texture = shader.uniform("uTexture");
    u.coverage = shader.uniform("uCoverage");
    u.lightDirection = shader.uniform("uLightDirection");
    u.lightColor = shader.uniform("uLightColor");
    u.ambient = shader.uniform("uAmbient");
    return true;
}

Renderer::Uniforms& Renderer::use(bool plainLit) {
    Program& p = plainLit && plain_.shader.valid() ? plain_ : textured_;
    if (&p != current_) {
        p.shader.use();
        current_ = &p;
    }
    if (p.frame != frame_) {  // what stays for the frame
        p.frame = frame_;
        if (p.u.texture >= 0) gl::Uniform1i(p.u.texture, 0);
        Vec3 d = light_.direction.normalized();
        gl::Uniform3f(p.u.lightDirection, d.x, d.y, d.z);
        gl::Uniform3f(p.u.lightColor, light_.color.r, light_.color.g, light_.color.b);
        gl::Uniform3f(p.u.ambient, light_.ambient.r, light_.ambient.g, light_.ambient.b);
    }
    if (p.camera != camera_) {
        p.camera = camera_;
        setMatrix4(p.u.viewProjection, viewProjection_);
    }
    return p.u;
}

namespace {
// A side of the world drawn at `share` of the drawable's: whole pixels, at least one.
int scaledSide(int side, float share) { return share >= 1 ? side : std::max(1, static_cast<int>(side * share + 0.5f)); }
}  // namespace

// The rectangle is copied, so the caller's need not outlive the call. The running frame keeps its
// own copy in scissor_.
void Renderer::setScissor(const PixelRect* rect) {
    wantScissor_ = rect != nullptr;
    if (rect) wantedScissor_ = *rect;
}

void Renderer::begin(Color clear, const Mat4& view, const Mat4& projection) {
    batch_.clear();
    pass_ = Pass::None;
    tracingFrame_ = tracing_;
    scissorOn_ = wantScissor_ && !tracingFrame_;
    scissor_ = wantedScissor_;
    if (tracingFrame_) {
        pass_ = Pass::World;
        viewProjection_ = projection * view;
        DrawNote n;
        n.kind = DrawNote::Kind::Begin;
        copyInto(n.values, 0, viewProjection_.m);
        copyInto(n.values, 16, {clear.r, clear.g, clear.b, clear.a});
        n.rect = PixelRect::Of(device_.drawableWidth(), device_.drawableHeight());
        notes_.push_back(n);
        return;
    }
    drawCalls_ = 0;
    meshArea_ = {};
    if (!ready()) return;
    pass_ = Pass::World;
    // A scaled world is drawn whole, so no scissor then.
    worldScale_ = wantedWorldScale_ < 1 && !scissorOn_ && !upscaleBroken_ ? std::max(0.25f, wantedWorldScale_) : 1.0f;
    worldUpscaled_ = worldScale_ >= 1;
    gl::Viewport(0, 0, scaledSide(device_.drawableWidth(), worldScale_), scaledSide(device_.drawableHeight(), worldScale_));
    if (scissorOn_) {
        gl::Enable(GL_SCISSOR_TEST);
        gl::Scissor(scissor_.x0, scissor_.y0, scissor_.width(), scissor_.height());
    } else {
        gl::Disable(GL_SCISSOR_TEST);
    }
    gl::DepthMask(GL_TRUE);
    gl::ClearColor(clear.r, clear.g, clear.b, clear.a);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthRangef(0, 1);
    inFront_ = false;
    // Faces are culled only for closed opaque meshes (see setCulling): the game's view is
    // a mirror of GL's, which turns every winding round, and meshes from files need not
    // agree on theirs.
    gl::Disable(GL_CULL_FACE);
    gl::FrontFace(GL_CW);  // as setCulling has it for a transform that does not mirror
    culling_ = cullMirrored_ = false;
    gl::ActiveTexture(GL_TEXTURE0);
    ++frame_;
    current_ = nullptr;
    applyCamera(view, projection);
}

void Renderer::setCamera(const Mat4& view, const Mat4& projection) {
    if (pass_ != Pass::World) return;
    if (tracingFrame_) {
        viewProjection_ = projection * view;
        DrawNote n;
        n.kind = DrawNote::Kind::Camera;
        copyInto(n.values, 0, viewProjection_.m);
        n.rect = PixelRect::Of(device_.drawableWidth(), device_.drawableHeight());
        notes_.push_back(n);
        return;
    }
    // Waiting quads are stored in world positions and placed by the camera at drawing time; sent
    // later, they would move to the new camera.
    flushQuads();
    applyCamera(view, projection);
}

void Renderer::beginOverlay(float width, float height) {
    if (pass_ == Pass::None) return;
    if (tracingFrame_) {
        pass_ = Pass::Overlay;
        viewProjection_ = overlayProjection(width, height);
        DrawNote n;
        n.kind = DrawNote::Kind::Overlay;
        copyInto(n.values, 0, {width, height});
        n.rect = PixelRect::Of(device_.drawableWidth(), device_.drawableHeight());
        notes_.push_back(n);
        return;
    }
    flushQuads(true);
    smoothWorldEdges();
    upscaleWorld();
    pass_ = Pass::Overlay;
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);  // the interface never hides behind the world
    overlayDepthWritten_ = false;
    applyCamera(Mat4::identity(), overlayProjection(width, height));
}

void Renderer::upscaleWorld() {
    if (worldUpscaled_ || pass_ != Pass::World) return;
    worldUpscaled_ = true;
    setCulling(false, false);  // the pass's quad faces whichever way
    const int w = device_.drawableWidth(), h = device_.drawableHeight();
    if (upscaler_.apply(scaledSide(w, worldScale_), scaledSide(h, worldScale_), w, h)) ++drawCalls_;
    else upscaleBroken_ = true;  // one frame shows the corner; the next ones are drawn whole
    gl::Viewport(0, 0, w, h);
    // The world's state again, as begin() left it.
    current_ = nullptr;
    use(false);
    gl::Enable(GL_BLEND);
    gl::Enable(GL_DEPTH_TEST);
}

void Renderer::smoothWorldEdges() {
    if (!smoothing_ || pass_ != Pass::World || worldScale_ < 1) return;
    PixelRect area = meshArea_;
    if (scissorOn_) area = area.clippedTo(scissor_);
    meshArea_ = {};
    setCulling(false, false);
    if (area.empty() || !smoother_.apply(area, device_.drawableWidth(), device_.drawableHeight())) return;
    ++drawCalls_;
    // The world's state again, as begin() left it.
    current_ = nullptr;
    use(false);
    gl::Enable(GL_BLEND);
    gl::Enable(GL_DEPTH_TEST);
    if (scissorOn_) {
        gl::Enable(GL_SCISSOR_TEST);
        gl::Scissor(scissor_.x0, scissor_.y0, scissor_.width(), scissor_.height());
    }
}

void Renderer::end() {
    if (pass_ == Pass::None) return;
    if (!tracingFrame_) {
        flushQuads(true);
        smoothWorldEdges();
        upscaleWorld();
        if (scissorOn_) gl::Disable(GL_SCISSOR_TEST);
        plainLit_ = true;
    }
    pass_ = Pass::None;
}

void Renderer::applyCamera(const Mat4& view, const Mat4& projection) {
    viewProjection_ = projection * view;
    ++camera_;
    use(false);
}

namespace {
// Where `p` falls on a w x h screen under `m` (model, view and projection together), in
// pixels from the bottom left; false at or behind the eye.
bool ToPixels(const Mat4& m, Vec3 p, float w, float h, Vec2& out) {
    float clip[4];
    for (int r = 0; r < 4; ++r) clip[r] = m.at(r, 0) * p.x + m.at(r, 1) * p.y + m.at(r, 2) * p.z + m.at(r, 3);
    // Written as a negation so that a NaN is refused as well. Dividing by a zero or negative w
    // would put the point in a wrong or mirrored place.
    if (!(clip[3] > 1e-6f)) return false;
    // Clip space runs from -1 to 1: with w = 800 and a divided x of 0.5, the pixel is (0.5 + 1) *
    // 0.5 * 800 = 600.
    out = {(clip[0] / clip[3] + 1) * 0.5f * w, (clip[1] / clip[3] + 1) * 0.5f * h};
    return true;
}
}  // namespace

// Errs towards too large: when a point cannot be placed the answer is the whole screen, so a draw
// is not skipped or missed by mistake.
PixelRect Renderer::screenRect(const Mat4& model, const Vec3* points, int count, DrawNote* note) const {
    const int w = device_.drawableWidth(), h = device_.drawableHeight();
    const PixelRect screen = PixelRect::Of(w, h);
    const Mat4 m = viewProjection_ * model;
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int i = 0; i < count; ++i) {
        Vec2 at;
        if (!ToPixels(m, points[i], float(w), float(h), at)) return screen;  // at or behind the eye: anywhere
        for (int a = 0; a < 2; ++a) {
            const float px = a == 0 ? at.x : at.y;
            if (note && i < 8) note->corners[size_t(i) * 2 + size_t(a)] = px;
            lo[a] = std::min(lo[a], px);
            hi[a] = std::max(hi[a], px);
        }
    }
    // Negated again to catch NaN; a span this wide says nothing useful and falls back to the whole
    // screen.
    if (!(hi[0] - lo[0] < 1e7f && hi[1] - lo[1] < 1e7f)) return screen;
    // Set after the early returns, so a note whose points could not all be placed does not count
    // the corners already written.
    if (note) note->cornerCount = static_cast<std::uint8_t>(std::min(count, 8));
    // A margin for edge pixels that the rasteriser rounds outwards.
    PixelRect r{static_cast<int>(std::floor(lo[0])) - 2, static_cast<int>(std::floor(lo[1])) - 2,
                static_cast<int>(std::ceil(hi[0])) + 2, static_cast<int>(std::ceil(hi[1])) + 2};
    // With edges at 10.4 and 20.2 the rectangle runs from 8 to 23 before the clipping.
    return r.clippedTo(screen);
}

Vec2 Renderer::drawnTextureSize(const Vec3 corners[4], UvRect uv) const {
    constexpr float kAll = std::numeric_limits<float>::infinity();
    const float w = static_cast<float>(device_.drawableWidth()), h = static_cast<float>(device_.drawableHeight());
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 p{corners[i].x, corners[i].y, pass_ == Pass::Overlay ? 0 : corners[i].z};
        if (!ToPixels(viewProjection_, p, w, h, px[i])) return {kAll, kAll};
    }
    auto length = [](Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); };
    // Corners go bottom left, bottom right, top right, top left: the longer of each pair of
    // opposite edges, over the share of the texture it shows.
    const float across = std::max(length(px[0], px[1]), length(px[3], px[2]));
    // Perspective can make opposite edges differ, and the longer one needs the finer picture.
    const float up = std::max(length(px[0], px[3]), length(px[1], px[2]));
    const float du = std::fabs(uv.max.x - uv.min.x), dv = std::fabs(uv.max.y - uv.min.y);
    // A quad 100 pixels across that shows a quarter of the texture gives 100 / 0.25 = 400 for the
    // whole. A texture span of zero has no such size and asks for everything.
    return {du > 0 ? across / du : kAll, dv > 0 ? up / dv : kAll};
}

void Renderer::bindTexture(const Uniforms& u, const Texture* texture, unsigned handle) {
    const bool coverage = handle && texture->coverage();
    gl::BindTexture(GL_TEXTURE_2D, handle ? handle : white_->handle());
    gl::Uniform1i(u.coverage, coverage ? 1 : 0);
}

void Renderer::setCulling(bool on, bool mirrored) {
    if (on != culling_) {
        culling_ = on;
        if (on) gl::Enable(GL_CULL_FACE);
        else gl::Disable(GL_CULL_FACE);
    }
    // The faces turned away are those whose corners run clockwise on the screen, or the
    // other way round where the transform mirrors.
    if (on && mirrored != cullMirrored_) {
        cullMirrored_ = mirrored;
        gl::FrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

void Renderer::setDrawState(bool depthWrite, bool inFront) {
    gl::DepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (inFront == inFront_) return;
    inFront_ = inFront;
    // A range of 0 to 0 puts every fragment at depth 0 whatever its z.
    gl::DepthRangef(0, inFront ? 0 : 1);
}

void Renderer::drawMesh(const Mesh& mesh, const Material& material, const Mat4& model) {
    if (pass_ == Pass::None) return;
    PixelRect rect;
    DrawNote n;
    // Lit meshes are the solid things (blocks, the penguin, the goal) whose slanted and
    // curved edges step; the unlit ones are flat tiles square to the screen.
    const bool smoothed = smoothing_ && pass_ == Pass::World && material.lit;
    if (tracingFrame_ || scissorOn_ || smoothed) {
        const Bounds& b = mesh.bounds();
        const Vec3 corners[8] = {{b.min.x, b.min.y, b.min.z}, {b.max.x, b.min.y, b.min.z}, {b.min.x, b.max.y, b.min.z},
                                 {b.max.x, b.max.y, b.min.z}, {b.min.x, b.min.y, b.max.z}, {b.max.x, b.min.y, b.max.z},
                                 {b.min.x, b.max.y, b.max.z}, {b.max.x, b.max.y, b.max.z}};
        rect = screenRect(model, corners, 8, tracingFrame_ ? &n : nullptr);
    }
    if (tracingFrame_) {
        n.kind = DrawNote::Kind::Mesh;
        n.placing = 16;
        n.mesh = mesh.revision();
        n.texture = material.texture ? material.texture->revision() : 0;
        if (material.texture) noteTexture(material.texture, {kWhole, kWhole});
        copyInto(n.values, 0, model.m);
        const Color& c = material.color;
        copyInto(n.values, 16, {c.r, c.g, c.b, c.a, material.lit ? 1.0f : 0.0f});
        n.rect = rect;
        notes_.push_back(n);
        return;
    }
    if (clipped(rect)) return;
    if (smoothed) meshArea_ = meshArea_.united(rect);
    flushQuads();
    unsigned vao = mesh.vertexArray();
    if (!vao || (material.texture && material.texture->arriving())) return;
    setDrawState(true, false);
    if (overlayDepthWritten_ && pass_ == Pass::Overlay) {  // over the quads before it, in call order
        gl::Clear(GL_DEPTH_BUFFER_BIT);
        overlayDepthWritten_ = false;
    }
    // A closed opaque mesh hides its own back faces: left out, they cost the rasterizer
    // nothing (about a third of the penguin's triangles).
    setCulling(material.color.a >= 1 && mesh.closed(), Mirrors(viewProjection_ * model));
    const Uniforms& u = use(material.lit && !material.texture);
    setMatrix4(u.model, model);
    setNormalMatrix(u.normalMatrix, model);
    gl::Uniform4f(u.color, material.color.r, material.color.g, material.color.b, material.color.a);
    if (current_ == &textured_) {
        gl::Uniform1i(u.lit, material.lit ? 1 : 0);
        bindTexture(u, material.texture, material.texture ? material.texture->handle() : 0);
    }
    gl::BindVertexArray(vao);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices().size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

// Keeps one entry a texture with the largest size in each direction. The search runs from the
// back, where a texture used again shortly after is found soonest.
void Renderer::noteTexture(const Texture* texture, Vec2 drawn) {
    auto it = std::find_if(tracedTextures_.rbegin(), tracedTextures_.rend(),
                           [texture](const TracedTexture& t) { return t.texture == texture; });
    if (it == tracedTextures_.rend()) tracedTextures_.push_back({texture, drawn});
    else it->drawn = {std::max(it->drawn.x, drawn.x), std::max(it->drawn.y, drawn.y)};
}

void Renderer::drawQuad(const Vec3 corners[4], const Texture* texture, Color color, UvRect uv) {
    if (pass_ == Pass::None) return;
    PixelRect rect;
    DrawNote n;
    if (tracingFrame_ || scissorOn_) {
        Vec3 flat[4];
        for (int i = 0; i < 4; ++i) flat[i] = {corners[i].x, corners[i].y, pass_ == Pass::Overlay ? 0 : corners[i].z};
        rect = screenRect(Mat4::identity(), flat, 4, tracingFrame_ ? &n : nullptr);
    }
    if (tracingFrame_) {
        n.kind = DrawNote::Kind::Quad;
        n.placing = 12;
        n.texture = texture ? texture->revision() : 0;
        if (texture) noteTexture(texture, texture->path().empty() ? Vec2{kWhole, kWhole} : drawnTextureSize(corners, uv));
        for (int i = 0; i < 4; ++i) copyInto(n.values, i * 3, {corners[i].x, corners[i].y, corners[i].z});
        copyInto(n.values, 12, {uv.min.x, uv.min.y, uv.max.x, uv.max.y, color.r, color.g, color.b, color.a});
        n.rect = rect;
        notes_.push_back(n);
        return;
    }
    if (clipped(rect) || (texture && texture->arriving())) return;
    if (texture != batchTexture_ || batch_.size() >= kMaxBatchQuads * 4) {
        flushQuads();
        batchTexture_ = texture;
    }
    if (texture && !texture->path().empty()) {  // only a picture from a file is sent at its drawn size
        Vec2 drawn = drawnTextureSize(corners, uv);
        batchDrawn_ = {std::max(batchDrawn_.x, drawn.x), std::max(batchDrawn_.y, drawn.y)};
    }
    const Vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    for (int i = 0; i < 4; ++i) {
        Vec3 p = corners[i];
        if (pass_ == Pass::Overlay) p.z = 0;
        batch_.push_back({p, {0, 0, -1}, uvs[i], color});
    }
}

void Renderer::drawRect(Vec2 min, Vec2 max, const Texture* texture, Color color, UvRect uv, float z) {
    const Vec3 corners[4] = {{min.x, min.y, z}, {max.x, min.y, z}, {max.x, max.y, z}, {min.x, max.y, z}};
    drawQuad(corners, texture, color, uv);
}

void Renderer::drawText(const Font& font, std::string_view utf8, Vec2 position, float pixelSize, Color color,
                        TextAlign align, float z) {
    if (pass_ == Pass::None) return;
    // Every glyph uses the font's one atlas, so a line of text normally joins a single batch.
    for (const GlyphQuad& g : font.layout(utf8, position, pixelSize, align))
        drawRect(g.min, g.max, &font.atlas(), color, g.uv, z);
}

void Renderer::flushQuads(bool last) {
    if (batch_.empty()) return;
    // The interface's quads are drawn over whatever is there, as if without a depth test:
    // all at the front of the depth range. With the test on for every draw, a software
    // rasterizer compiles one program fewer (each costs the first frame about 20 ms). Quads
    // write depth where that changes nothing, so that they share the meshes' program: the
    // interface's all lie at the front, and over the world's last batch nothing is drawn.
    setDrawState(last || pass_ == Pass::Overlay, pass_ == Pass::Overlay);
    if (pass_ == Pass::Overlay) overlayDepthWritten_ = true;
    gl::BindVertexArray(quadVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    gl::BufferData(GL_ARRAY_BUFFER, batch_.size() * sizeof(Vertex), batch_.data(), GL_STREAM_DRAW);
    setCulling(false, false);
    const Uniforms& u = use(false);
    setMatrix4(u.model, Mat4::identity());
    setNormalMatrix(u.normalMatrix, Mat4::identity());
    gl::Uniform4f(u.color, 1, 1, 1, 1);
    gl::Uniform1i(u.lit, 0);
    bindTexture(u, batchTexture_, batchTexture_ ? batchTexture_->handle(batchDrawn_) : 0);
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    batch_.clear();
    batchDrawn_ = {};
}

}  // namespace engine
