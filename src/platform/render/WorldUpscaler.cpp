#include "platform/render/WorldUpscaler.h"
#include "platform/render/GlFunctions.h"

namespace engine {
namespace {

const char* kVertexShader = R"(in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

const char* kFragmentShader = R"(uniform sampler2D uFrame;
uniform vec2 uScreen;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uFrame, gl_FragCoord.xy / uScreen).rgb, 1.0); }
)";

const char* const kAttributes[] = {"aPosition", nullptr};

}  // namespace

WorldUpscaler::~WorldUpscaler() { release(); }

void WorldUpscaler::release() {
    if (context_ && context_ == GlFunctions::context()) {
        if (texture_) gl::DeleteTextures(1, &texture_);
        if (vao_) gl::DeleteVertexArrays(1, &vao_);
        if (vbo_) gl::DeleteBuffers(1, &vbo_);
    }
    texture_ = vao_ = vbo_ = context_ = 0;
    width_ = height_ = 0;
}

bool WorldUpscaler::ready(int drawnWidth, int drawnHeight) {
    const unsigned context = GlFunctions::context();
    if (context == 0 || brokenContext_ == context) return false;
    if (context_ != context) {
        release();
        if (!shader_.build("world upscaling", kVertexShader, kFragmentShader, kAttributes)) {
            brokenContext_ = context;  // said once
            return false;
        }
        screenUniform_ = shader_.uniform("uScreen");
        frameUniform_ = shader_.uniform("uFrame");
        context_ = context;
        gl::GenTextures(1, &texture_);
        gl::GenVertexArrays(1, &vao_);
        gl::GenBuffers(1, &vbo_);
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        const float screen[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        gl::BufferData(GL_ARRAY_BUFFER, sizeof screen, screen, GL_STATIC_DRAW);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    if (drawnWidth != width_ || drawnHeight != height_) {
        // Exactly the drawn size: the screen's 0..1 is the texture's 0..1.
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawnWidth, drawnHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        width_ = drawnWidth;
        height_ = drawnHeight;
    }
    return true;
}

bool WorldUpscaler::apply(int drawnWidth, int drawnHeight, int width, int height) {
    if (drawnWidth <= 0 || drawnHeight <= 0 || !ready(drawnWidth, drawnHeight)) return false;
    gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, drawnWidth, drawnHeight);
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_SCISSOR_TEST);
    shader_.use();
    gl::Uniform1i(frameUniform_, 0);
    gl::Uniform2f(screenUniform_, float(width), float(height));
    gl::BindVertexArray(vao_);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return true;
}

}  // namespace engine
