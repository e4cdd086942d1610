#pragma once
// A linked GL program from vertex and fragment source. Needs an open GraphicsDevice.
#include <string>

namespace engine {

class Shader {
public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Compiles and links; false, with one error line naming the shader and the GL
    // message, if either fails. Attribute i of `attributes` (null-terminated list) is
    // bound to location i.
    bool build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               const char* const* attributes);
    // True while the program exists in the open context.
    bool valid() const;
    void use() const;
    // -1 when the program has no such uniform.
    int uniform(const char* name) const;

private:
    void release();

    unsigned program_ = 0;
    unsigned context_ = 0;
};

}  // namespace engine
