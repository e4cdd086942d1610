#include "platform/render/EdgeSmoother.h"
#include "platform/render/GlFunctions.h"

namespace engine {
namespace {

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

}  // namespace

EdgeSmoother::EdgeSmoother() : pass_("edge smoothing", kFragmentShader) {}

bool EdgeSmoother::apply(const PixelRect& area, int width, int height) {
    const PixelRect inside = area.clippedTo(PixelRect::Of(width, height));
    if (inside.empty() || !pass_.ready(width, height)) return false;
    // The samples reach up to eight pixels along an edge: copy that much round the area.
    const PixelRect read = PixelRect{inside.x0 - 9, inside.y0 - 9, inside.x1 + 9, inside.y1 + 9}.clippedTo(PixelRect::Of(width, height));
    pass_.copy(read.x0, read.y0, read.width(), read.height());
    gl::Disable(GL_BLEND);
    gl::Disable(GL_DEPTH_TEST);
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(inside.x0, inside.y0, inside.width(), inside.height());
    pass_.use();
    gl::Uniform2f(pass_.uniform("uTexel"), 1.0f / float(width), 1.0f / float(height));
    pass_.draw();
    gl::Disable(GL_SCISSOR_TEST);
    return true;
}

}  // namespace engine
