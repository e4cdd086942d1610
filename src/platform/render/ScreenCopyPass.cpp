#include "platform/render/ScreenCopyPass.h"
#include "platform/render/GlFunctions.h"

namespace engine {
namespace {

const char* kVertexShader = R"(in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

const char* const kAttributes[] = {"aPosition", nullptr};

}  // namespace

ScreenCopyPass::~ScreenCopyPass() { release(); }

void ScreenCopyPass::release() {
    if (context_ && context_ == GlFunctions::context()) {
        if (texture_) gl::DeleteTextures(1, &texture_);
        if (vao_) gl::DeleteVertexArrays(1, &vao_);
        if (vbo_) gl::DeleteBuffers(1, &vbo_);
        if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
    }
    texture_ = vao_ = vbo_ = framebuffer_ = context_ = 0;
    width_ = height_ = 0;
}

bool ScreenCopyPass::ready(int width, int height) {
    const unsigned context = GlFunctions::context();
    if (context == 0 || brokenContext_ == context) return false;
    if (context_ != context) {
        release();
        if (!shader_.build(name_, kVertexShader, fragment_, kAttributes)) {
            brokenContext_ = context;  // said once
            return false;
        }
        context_ = context;
        gl::GenTextures(1, &texture_);
        gl::GenVertexArrays(1, &vao_);
        gl::GenBuffers(1, &vbo_);
        gl::BindVertexArray(vao_);
        gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
        const float screen[] = {-1, -1, 1, -1, -1, 1, 1, 1};  // the whole screen; a scissor keeps to a part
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

void ScreenCopyPass::copy(int x, int y, int width, int height) const {
    gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, width, height);
}

void ScreenCopyPass::copyResolved(int width, int height) {
    GLint drawn = 0, read = 0;
    gl::GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    gl::GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    if (!framebuffer_) {
        gl::GenFramebuffers(1, &framebuffer_);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        gl::FramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    } else {
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    }
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
    gl::BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

void ScreenCopyPass::use() const {
    shader_.use();
    gl::Uniform1i(shader_.uniform("uFrame"), 0);
}

void ScreenCopyPass::draw() const {
    gl::BindVertexArray(vao_);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
