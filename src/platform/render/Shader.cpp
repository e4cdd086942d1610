/*
 * Builds a GL program from two sources and remembers the context it was made in. build() drops the
 * old program first and stores the new one only after a successful link, so a failed build leaves
 * the object empty. use() and uniform() ask valid() first: once the context has changed they do
 * nothing or give -1 until build() runs again.
 */
#include "platform/render/Shader.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/render/GlFunctions.h"

namespace engine {
namespace {

std::string firstLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    // Later lines are joined rather than dropped: "a\nb\n" becomes "a b", which keeps a log entry
    // on one line.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Sources are written without their version line: the platform's header comes first.
GLuint compile(GLenum stage, const char* source, std::string& error) {
    GLuint s = gl::CreateShader(stage);
    const char* parts[] = {Platform::kShaderHeader, source};
    gl::ShaderSource(s, 2, parts, nullptr);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = firstLine(log);
        gl::DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

Shader::~Shader() { release(); }

void Shader::release() {
    // In another context the number could belong to a different program, so it is then only
    // forgotten.
    if (program_ && context_ == GlFunctions::context()) gl::DeleteProgram(program_);
    program_ = 0;
    context_ = 0;
}

bool Shader::build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                   const char* const* attributes) {
    release();
    if (GlFunctions::context() == 0) {
        Log::Error("Shader " + name + " not built: no graphics device");
        return false;
    }
    std::string error;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped after a vertex failure, so error still holds that stage's message.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vs || !fs) {
        if (vs) gl::DeleteShader(vs);
        Log::Error("Shader " + name + " does not compile: " + error);
        return false;
    }
    GLuint p = gl::CreateProgram();
    gl::AttachShader(p, vs);
    gl::AttachShader(p, fs);
    // Locations take effect at linking, so they are bound before it.
    for (GLuint i = 0; attributes && attributes[i]; ++i) gl::BindAttribLocation(p, i, attributes[i]);
    gl::LinkProgram(p);
    // GL keeps attached shaders until the program goes, so they can be let go here whether or not
    // the link worked.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader " + name + " does not link: " + firstLine(log));
        gl::DeleteProgram(p);
        return false;
    }
    program_ = p;
    context_ = GlFunctions::context();
    return true;
}

bool Shader::valid() const { return program_ && context_ == GlFunctions::context(); }

void Shader::use() const {
    if (valid()) gl::UseProgram(program_);
}

int Shader::uniform(const char* name) const {
    return valid() ? gl::GetUniformLocation(program_, name) : -1;
}

}  // namespace engine
