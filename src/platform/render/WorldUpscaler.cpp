#include "platform/render/WorldUpscaler.h"
#include "platform/render/GlFunctions.h"

namespace engine {
namespace {

// The copy is exactly the drawn size: the screen's 0..1 is the texture's 0..1.
const char* kFragmentShader = R"(uniform sampler2D uFrame;
uniform vec2 uScreen;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uFrame, gl_FragCoord.xy / uScreen).rgb, 1.0); }
)";

}  // namespace

WorldUpscaler::WorldUpscaler() : pass_("world upscaling", kFragmentShader) {}

bool WorldUpscaler::apply(int drawnWidth, int drawnHeight, int width, int height) {
    if (drawnWidth <= 0 || drawnHeight <= 0 || !pass_.ready(drawnWidth, drawnHeight)) return false;
    // Blitted, not copied: the frames may be drawn into a multisampled target.
    pass_.copyResolved(drawnWidth, drawnHeight);
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_SCISSOR_TEST);
    pass_.use();
    gl::Uniform2f(pass_.uniform("uScreen"), float(width), float(height));
    pass_.draw();
    return true;
}

}  // namespace engine
