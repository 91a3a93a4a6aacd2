#pragma once
// The OpenGL functions the game draws with, loaded at run time from the current context.
//
// Debian's GLEW only knows GLX, so it cannot serve the EGL contexts we get without an X
// server; the window loads this table through SDL instead. Only what a renderer of
// coloured and textured triangles (plus the widget renderer) needs is here. Everything
// listed also exists in OpenGL ES 3.0, except the functions marked optional, which may be
// null and must be checked before use.
//
// Usage, with a context current:
//   const engine::GLFunctions& gl = engine::GL();
//   gl.ClearColor(0, 0, 0, 1);
//   gl.Clear(GL_COLOR_BUFFER_BIT);
// The GL_* constants and GL types come from the Khronos header included below; no
// function prototypes are declared by it.

#include <GL/glcorearb.h>

namespace engine {

// X(type, member, GL name). Required in desktop 3.3 core and in ES 3.0.
#define ELEVENS_GL_REQUIRED(X)                                                                 \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                              \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                                 \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                        \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                                 \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                    \
    X(PFNGLCLEARPROC, Clear, glClear)                                                          \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                           \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                       \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                    \
    X(PFNGLISENABLEDPROC, IsEnabled, glIsEnabled)                                              \
    X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                                              \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                      \
    X(PFNGLBLENDEQUATIONPROC, BlendEquation, glBlendEquation)                                  \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                              \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                              \
    X(PFNGLCOLORMASKPROC, ColorMask, glColorMask)                                              \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                                 \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                              \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, glPolygonOffset)                                  \
    X(PFNGLSTENCILFUNCPROC, StencilFunc, glStencilFunc)                                        \
    X(PFNGLSTENCILOPPROC, StencilOp, glStencilOp)                                              \
    X(PFNGLSTENCILMASKPROC, StencilMask, glStencilMask)                                        \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                        \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                           \
    X(PFNGLREADBUFFERPROC, ReadBuffer, glReadBuffer)                                           \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                       \
    X(PFNGLFLUSHPROC, Flush, glFlush)                                                          \
    /* shaders and programs */                                                                 \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                     \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                     \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                                  \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                        \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                         \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                     \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                                  \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                     \
    X(PFNGLDETACHSHADERPROC, DetachShader, glDetachShader)                                     \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                        \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                      \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                           \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                                  \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                   \
    X(PFNGLGETATTRIBLOCATIONPROC, GetAttribLocation, glGetAttribLocation)                      \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                   \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                              \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                              \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                              \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                              \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                              \
    X(PFNGLUNIFORM1FVPROC, Uniform1fv, glUniform1fv)                                           \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv, glUniform3fv)                                           \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                                           \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv, glUniformMatrix3fv)                         \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                         \
    /* buffers and vertex arrays */                                                            \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                           \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                                  \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                           \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                           \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                                  \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                            \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                   \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                            \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray)    \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray, glDisableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)                \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f, glVertexAttrib4f)                               \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)                \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                           \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                     \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced, glDrawArraysInstanced)                \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)          \
    /* textures */                                                                             \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                               \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                        \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                                  \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                           \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                                  \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                                  \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap, glGenerateMipmap)                               \
    /* render targets */                                                                       \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                            \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                   \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                            \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)             \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)       \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                         \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)                \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                         \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)                \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)    \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                            \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers, glDrawBuffers)

// Optional: absent from one of the two APIs (or from old drivers); may be null.
#define ELEVENS_GL_OPTIONAL(X)                                                    \
    X(PFNGLCLEARDEPTHFPROC, ClearDepthf, glClearDepthf) /* GL 4.1 / ES */         \
    X(PFNGLPOLYGONMODEPROC, PolygonMode, glPolygonMode) /* desktop only */        \
    /* in both, but not every web build exports them: the window paces without */ \
    X(PFNGLFENCESYNCPROC, FenceSync, glFenceSync)                                 \
    X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync, glClientWaitSync)                  \
    X(PFNGLDELETESYNCPROC, DeleteSync, glDeleteSync)

struct GLFunctions {
#define ELEVENS_GL_MEMBER(type, member, name) type member = nullptr;
    ELEVENS_GL_REQUIRED(ELEVENS_GL_MEMBER)
    ELEVENS_GL_OPTIONAL(ELEVENS_GL_MEMBER)
#undef ELEVENS_GL_MEMBER
};

// Looks a GL function up by name in the current context (SDL_GL_GetProcAddress).
using GLProcLookup = void* (*)(const char* name);

// Fills the table from the current context. Returns false, and names the first required
// function that is missing in `missing` when given, if the context lacks one.
bool LoadGLFunctions(GLProcLookup lookup, const char** missing = nullptr);
// True once LoadGLFunctions succeeded.
bool GLLoaded();
// The table; calling through it before LoadGLFunctions succeeded is a programming error.
const GLFunctions& GL();

}  // namespace engine
