#include "platform/render/EdgeSmoother.h"
#include "platform/render/GlFunctions.h"

namespace engine {
namespace {

const char* kVertexShader = R"(in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

// Per pixel: the lightness of it and of its four diagonal neighbours; where their contrast is
// low the pixel stays. Else the edge's direction comes from the neighbours' lightness, and
// the pixel becomes the mean of samples taken along it, two near or four reaching further,
// whichever stays within the neighbourhood's lightness (the further ones cross another
// edge on thin lines and corners).
// The pixel and its neighbours are read whole (texelFetch, clamped to the picture as the
// texture's edge mode would): a filtered read at a texel's centre gives the same, at several
// times a software rasterizer's cost.
const char* kFragmentShader = R"(uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;
float lightness(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 uv) { return texture(uFrame, uv).rgb; }
vec3 texel(ivec2 p, ivec2 last) { return texelFetch(uFrame, clamp(p, ivec2(0), last), 0).rgb; }
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    ivec2 p = ivec2(gl_FragCoord.xy), last = textureSize(uFrame, 0) - 1;
    vec3 middle = texel(p, last);
    float m = lightness(middle);
    float nw = lightness(texel(p + ivec2(-1, 1), last)), ne = lightness(texel(p + ivec2(1, 1), last));
    float sw = lightness(texel(p + ivec2(-1, -1), last)), se = lightness(texel(p + ivec2(1, -1), last));
    float lo = min(m, min(min(nw, ne), min(sw, se))), hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.125)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (at(uv + along * (1.0 / 3.0 - 0.5)) + at(uv + along * (2.0 / 3.0 - 0.5)));
    vec3 far = near * 0.5 + 0.25 * (at(uv - along * 0.5) + at(uv + along * 0.5));
    float f = lightness(far);
    fragColor = vec4((f < lo || f > hi) ? near : far, 1.0);
}
)";

const char* const kAttributes[] = {"aPosition", nullptr};

}  // namespace

EdgeSmoother::~EdgeSmoother() { release(); }

void EdgeSmoother::release() {
    if (context_ && context_ == GlFunctions::context()) {
        if (texture_) gl::DeleteTextures(1, &texture_);
        if (vao_) gl::DeleteVertexArrays(1, &vao_);
        if (vbo_) gl::DeleteBuffers(1, &vbo_);
    }
    texture_ = vao_ = vbo_ = context_ = 0;
    width_ = height_ = 0;
}

bool EdgeSmoother::ready(int width, int height) {
    const unsigned context = GlFunctions::context();
    if (context == 0 || brokenContext_ == context) return false;
    if (context_ != context) {
        release();
        if (!shader_.build("edge smoothing", kVertexShader, kFragmentShader, kAttributes)) {
            brokenContext_ = context;  // said once
            return false;
        }
        texelUniform_ = shader_.uniform("uTexel");
        frameUniform_ = shader_.uniform("uFrame");
        context_ = context;
        gl::GenTextures(1, &texture_);
        gl::GenVertexArrays(1, &vao_);
        gl::GenBuffers(1, &vbo_);
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        const float screen[] = {-1, -1, 1, -1, -1, 1, 1, 1};  // the whole screen; the scissor keeps to the area
        gl::BufferData(GL_ARRAY_BUFFER, sizeof screen, screen, GL_STATIC_DRAW);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    if (width != width_ || height != height_) {
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        width_ = width;
        height_ = height;
    }
    return true;
}

bool EdgeSmoother::apply(const PixelRect& area, int width, int height) {
    const PixelRect inside = area.clippedTo(PixelRect::Of(width, height));
    if (inside.empty() || !ready(width, height)) return false;
    // The samples reach up to eight pixels along an edge: copy that much round the area.
    const PixelRect read = PixelRect{inside.x0 - 9, inside.y0 - 9, inside.x1 + 9, inside.y1 + 9}.clippedTo(PixelRect::Of(width, height));
    gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, read.x0, read.y0, read.x0, read.y0, read.width(), read.height());
    gl::Disable(GL_BLEND);
    gl::Disable(GL_DEPTH_TEST);
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(inside.x0, inside.y0, inside.width(), inside.height());
    shader_.use();
    gl::Uniform1i(frameUniform_, 0);
    gl::Uniform2f(texelUniform_, 1.0f / float(width), 1.0f / float(height));
    gl::BindVertexArray(vao_);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl::Disable(GL_SCISSOR_TEST);
    return true;
}

}  // namespace engine
