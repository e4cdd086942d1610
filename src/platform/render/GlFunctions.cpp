/*
 * Looks up the gl:: function pointers in the current OpenGL context and keeps the number by which
 * other code recognises that context.
 */
#include "platform/render/GlFunctions.h"
#include "platform/base/Log.h"
#include <SDL.h>
#include <string>

namespace engine {
namespace gl {
#define ENGINE_GL_DEFINE(name, upper) PFNGL##upper##PROC name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE
}  // namespace gl

namespace {
unsigned g_context = 0;
// Unload does not reset this count: open, close, open gives contexts 1, 0, 2, so objects stamped
// with 1 never match the later context.
unsigned g_lastContext = 0;
}  // namespace

bool GlFunctions::load() {
    const char* missing = nullptr;
#define ENGINE_GL_LOAD(name, upper)                                                   \
    gl::name = reinterpret_cast<PFNGL##upper##PROC>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!gl::name && !missing) missing = "gl" #name;
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    if (missing) {
        Log::Error(std::string("OpenGL function missing: ") + missing);
        g_context = 0;
        return false;
    }
    g_context = ++g_lastContext;
    return true;
}

void GlFunctions::unload() { g_context = 0; }

unsigned GlFunctions::context() { return g_context; }

}  // namespace engine
