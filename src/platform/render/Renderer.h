#pragma once
// Draws a frame on an open GraphicsDevice: first the world (meshes with depth test and a
// directional light; quads for sprites, blended), then, after beginOverlay(), the
// interface in pixels, each quad over whatever is drawn before it. Consecutive quads and text that share a texture
// go out as one draw call; a mesh, a texture change or a pass change ends the batch.
// Colours are straight alpha; textures are premultiplied (see Texture).
//
// A frame can also be traced: with tracing on, the same calls draw nothing and only note
// what they would draw (see DrawNote, FrameDamage), so that the next real frame can be
// limited to the pixels that changed with setScissor. The traced frame's textures are
// kept, so that their pictures can be read ahead of the drawing (Texture::prefetch).
#include "platform/base/Math.h"
#include "platform/render/DrawNote.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/EdgeSmoother.h"
#include "platform/render/WorldUpscaler.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GraphicsDevice;

struct DirectionalLight {
    Vec3 direction{0.35f, -0.6f, 0.7f};  // the way the light travels
    Color color{0.65f, 0.65f, 0.65f, 1};
    Color ambient{0.45f, 0.45f, 0.5f, 1};
};

class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame: clears colour and depth over the whole drawable and sets the world's
    // camera. Resets the draw call count.
    void begin(Color clear, const Mat4& view, const Mat4& projection);
    // The world's camera again (a second camera over the same frame), depth kept.
    void setCamera(const Mat4& view, const Mat4& projection);
    // From here on, positions are pixels of a width x height canvas stretched over the
    // drawable, origin bottom left, y up; drawn in call order over everything before.
    void beginOverlay(float width, float height);
    // Sends what is batched; call before reading pixels or presenting.
    void end();

    // Opaque or faded meshes; lit materials are shaded by the light.
    void drawMesh(const Mesh& mesh, const Material& material, const Mat4& model);
    // Corners in order bottom left, bottom right, top right, top left of the picture;
    // in world units or, in the overlay, pixels (z ignored there).
    void drawQuad(const Vec3 corners[4], const Texture* texture, Color color, UvRect uv = {});
    // An axis-aligned rectangle from min to max in the plane z.
    void drawRect(Vec2 min, Vec2 max, const Texture* texture, Color color, UvRect uv = {}, float z = 0);
    // UTF-8 text whose baseline passes through position (see Font::layout); sizes and
    // positions in the current pass's units.
    void drawText(const Font& font, std::string_view utf8, Vec2 position, float pixelSize, Color color,
                  TextAlign align = TextAlign::Left, float z = 0);

    // From the next begin() on: note instead of draw, until tracing is turned off.
    void setTracing(bool on) { tracing_ = on; }
    bool tracing() const { return tracing_; }
    // The notes of the frames traced since the last call.
    std::vector<DrawNote> takeNotes() { return std::move(notes_); }
    // The textures of the frames traced since the last call, each once, with the most
    // screen pixels it is drawn over (as Texture::handle(drawn) takes them).
    struct TracedTexture {
        const Texture* texture;
        Vec2 drawn;
    };
    std::vector<TracedTexture> takeTracedTextures() { return std::move(tracedTextures_); }
    // From the next begin() on, clears and draws only inside `rect` and skips what lies
    // wholly outside it; null: the whole drawable.
    void setScissor(const PixelRect* rect);

    void setLight(const DirectionalLight& light) { light_ = light; }
    const DirectionalLight& light() const { return light_; }
    // GL draw calls since begin().
    int drawCalls() const { return drawCalls_; }
    // From the next begin() on, the world's lit meshes get their edges smoothed by a post
    // pass once the world is drawn, over the part of the screen they cover (for pictures of
    // one sample a pixel); the interface, drawn after, stays sharp.
    void setEdgeSmoothing(bool on) { smoothing_ = on; }
    bool edgeSmoothing() const { return smoothing_; }
    // From the next begin() on, the world is drawn at this share of the drawable's width
    // and height (1: at its own size) and stretched over it before the interface, which is
    // drawn at the drawable's size. Only a frame drawn whole may be scaled: the world is
    // drawn into the drawable's lower left corner first. No edge smoothing while scaled
    // (the stretch smooths the edges itself).
    void setWorldScale(float share) { wantedWorldScale_ = share; }
    float worldScale() const { return wantedWorldScale_; }

private:
    enum class Pass { None, World, Overlay };
    bool ready();
    // `last`: nothing more is drawn over the batch in this pass (the depth is cleared for the
    // interface next, or the frame ends), so it may write depth as meshes do.
    void flushQuads(bool last = false);
    void applyCamera(const Mat4& view, const Mat4& projection);
    // Back faces left out (`on`), for a transform that mirrors or not.
    void setCulling(bool on, bool mirrored);
    bool culling_ = false, cullMirrored_ = false;
    // Depth is always tested (LEQUAL); `inFront` draws at the front of the depth range.
    void setDrawState(bool depthWrite, bool inFront);
    struct Uniforms {
        int viewProjection = -1, model = -1, normalMatrix = -1, color = -1, lit = -1, texture = -1, coverage = -1;
        int lightDirection = -1, lightColor = -1, ambient = -1;
    };
    // A program with what it was last given of the frame's light and camera.
    struct Program {
        Shader shader;
        Uniforms u;
        std::uint64_t frame = 0, camera = 0;
        bool build(const char* name, const char* fragmentSource);
    };
    // Makes the plain lit program current where it is built and asked for, else the textured
    // one, with the frame's light and the current camera; its uniforms.
    Uniforms& use(bool plainLit);
    // Binds a texture's GL handle (0: plain white) and tells the shader how to read it.
    void bindTexture(const Uniforms& u, const Texture* texture, unsigned handle);
    // The pixels that points of local space may cover through model and the current camera;
    // with `note`, also where each point falls (none when any is at or behind the eye).
    PixelRect screenRect(const Mat4& model, const Vec3* points, int count, DrawNote* note = nullptr) const;
    // The screen pixels a quad spreads its whole texture over, across and up (see
    // Texture::handle); infinite when the quad reaches behind the eye.
    Vec2 drawnTextureSize(const Vec3 corners[4], UvRect uv) const;
    // Whether a draw over `rect` is left out: outside the scissor.
    bool clipped(const PixelRect& rect) const { return scissorOn_ && !rect.intersects(scissor_); }

    GraphicsDevice& device_;
    Program textured_, plain_;
    Program* current_ = nullptr;
    std::uint64_t frame_ = 0, camera_ = 0;
    // From the second drawn frame on, lit meshes without a picture are drawn by a program of
    // their own that reads no texture (the same colours, a cheaper fragment on a software
    // rasterizer); the first frame waits for one program only.
    bool plainLit_ = false;
    unsigned plainContext_ = 0;  // where the plain program was last tried
    std::unique_ptr<Texture> white_;
    DirectionalLight light_;
    Pass pass_ = Pass::None;
    bool inFront_ = false;
    bool overlayDepthWritten_ = false;  // by the interface's quads, since its last mesh
    Mat4 viewProjection_;
    int drawCalls_ = 0;

    // Quads waiting to go out together, all with batchTexture_.
    std::vector<Vertex> batch_;
    const Texture* batchTexture_ = nullptr;
    Vec2 batchDrawn_;  // the largest drawnTextureSize of the batch
    unsigned quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0, quadContext_ = 0;
    unsigned brokenContext_ = 0;

    bool tracing_ = false, tracingFrame_ = false;
    std::vector<DrawNote> notes_;
    std::vector<TracedTexture> tracedTextures_;
    void noteTexture(const Texture* texture, Vec2 drawn);
    bool scissorOn_ = false, wantScissor_ = false;  // this frame's, and the next one's
    PixelRect scissor_, wantedScissor_;
    // Smooths the meshes' edges drawn so far, over meshArea_, and sets the world's draw state again.
    void smoothWorldEdges();
    bool smoothing_ = false;
    EdgeSmoother smoother_;
    PixelRect meshArea_;  // the screen the world's meshes cover, this pass
    // Stretches the world drawn at worldScale_ over the drawable, once, and sets the
    // interface's viewport.
    void upscaleWorld();
    float wantedWorldScale_ = 1, worldScale_ = 1;  // the next frame's, this one's
    bool worldUpscaled_ = true, upscaleBroken_ = false;
    WorldUpscaler upscaler_;
};

}  // namespace engine
