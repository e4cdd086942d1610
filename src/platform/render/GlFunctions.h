#pragma once
// The OpenGL 3.3 core entry points the renderer uses, fetched from the context at open
// (SDL_GL_GetProcAddress), so that nothing links a particular GL library. Call them as
// gl::Clear(...). Only valid while a GraphicsDevice is open on this thread.
#include <GL/glcorearb.h>

#define ENGINE_GL_FUNCTIONS(X)                                                          \
    X(GetString, GETSTRING) X(GetError, GETERROR) X(GetIntegerv, GETINTEGERV)            \
    X(Enable, ENABLE) X(Disable, DISABLE) X(Viewport, VIEWPORT) X(Finish, FINISH)        \
    X(ClearColor, CLEARCOLOR) X(Clear, CLEAR)  /* depth clears to GL's initial 1 */       \
    X(BlendFunc, BLENDFUNC) X(DepthFunc, DEPTHFUNC) X(DepthMask, DEPTHMASK)              \
    X(DepthRangef, DEPTHRANGEF) X(CullFace, CULLFACE) X(FrontFace, FRONTFACE)            \
    X(PixelStorei, PIXELSTOREI) X(ReadPixels, READPIXELS)                               \
    X(GenTextures, GENTEXTURES) X(DeleteTextures, DELETETEXTURES)                        \
    X(BindTexture, BINDTEXTURE) X(ActiveTexture, ACTIVETEXTURE)                          \
    X(TexImage2D, TEXIMAGE2D) X(TexParameteri, TEXPARAMETERI)                            \
    X(CopyTexSubImage2D, COPYTEXSUBIMAGE2D)                                              \
    X(GenerateMipmap, GENERATEMIPMAP)                                                    \
    X(GenBuffers, GENBUFFERS) X(DeleteBuffers, DELETEBUFFERS) X(BindBuffer, BINDBUFFER)  \
    X(BufferData, BUFFERDATA) X(BufferSubData, BUFFERSUBDATA)                            \
    X(GenVertexArrays, GENVERTEXARRAYS) X(DeleteVertexArrays, DELETEVERTEXARRAYS)        \
    X(BindVertexArray, BINDVERTEXARRAY)                                                  \
    X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY)                                  \
    X(VertexAttribPointer, VERTEXATTRIBPOINTER)                                          \
    X(DrawElements, DRAWELEMENTS) X(DrawArrays, DRAWARRAYS)                              \
    X(CreateShader, CREATESHADER) X(ShaderSource, SHADERSOURCE)                          \
    X(CompileShader, COMPILESHADER) X(GetShaderiv, GETSHADERIV)                          \
    X(GetShaderInfoLog, GETSHADERINFOLOG) X(DeleteShader, DELETESHADER)                  \
    X(CreateProgram, CREATEPROGRAM) X(AttachShader, ATTACHSHADER)                        \
    X(BindAttribLocation, BINDATTRIBLOCATION) X(LinkProgram, LINKPROGRAM)                \
    X(GetProgramiv, GETPROGRAMIV) X(GetProgramInfoLog, GETPROGRAMINFOLOG)                \
    X(DeleteProgram, DELETEPROGRAM) X(UseProgram, USEPROGRAM)                            \
    X(GetUniformLocation, GETUNIFORMLOCATION) X(Uniform1i, UNIFORM1I)                    \
    X(Uniform2f, UNIFORM2F) X(Uniform3f, UNIFORM3F) X(Uniform4f, UNIFORM4F)              \
    X(UniformMatrix3fv, UNIFORMMATRIX3FV) X(UniformMatrix4fv, UNIFORMMATRIX4FV)       \
    X(Scissor, SCISSOR) X(GenFramebuffers, GENFRAMEBUFFERS)                              \
    X(DeleteFramebuffers, DELETEFRAMEBUFFERS) X(BindFramebuffer, BINDFRAMEBUFFER)        \
    X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D)                                        \
    X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS) X(BlitFramebuffer, BLITFRAMEBUFFER) \
    X(GenRenderbuffers, GENRENDERBUFFERS) X(DeleteRenderbuffers, DELETERENDERBUFFERS)    \
    X(BindRenderbuffer, BINDRENDERBUFFER) X(RenderbufferStorage, RENDERBUFFERSTORAGE)    \
    X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER)                                  \
    X(RenderbufferStorageMultisample, RENDERBUFFERSTORAGEMULTISAMPLE)

namespace engine {
namespace gl {
#define ENGINE_GL_DECLARE(name, upper) extern PFNGL##upper##PROC name;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE
}  // namespace gl

class GlFunctions {
public:
    // Fetches every entry point from the current context; false (with one error line
    // naming the first missing one) if any is absent.
    static bool load();
    // Forgets the context: GL objects made in it are gone with it.
    static void unload();
    // A number that identifies the open context, 0 when none is open. GL objects remember
    // the context they were made in, so that one made in a closed context is made again
    // rather than used or deleted in the wrong one.
    static unsigned context();
};

}  // namespace engine
