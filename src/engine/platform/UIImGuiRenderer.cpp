/*
 * Draws Dear ImGui's draw lists with OpenGL through one shader program and one pair of buffers.
 * The constructor builds these; Render uploads each draw list into the buffers and issues a
 * clipped draw call for each visible command. Textures are either RGBA or coverage only, and the
 * names of the second kind are kept in coverageTextures_, which Render consults to set the
 * shader's uCoverage. The GL functions must be loaded and a context current before a renderer is
 * created or drawn with.
 */
#include "engine/platform/UIImGuiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/platform/GL.h"

namespace engine {
namespace {

// Has no #version line: Compile puts the caller's shader header in front of the body. Locations 0,
// 1 and 2 must match those in SetVertexLayout.
const char* kVertexBody = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragmentBody = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
// 1 for a texture of coverage only (its red channel): white with that alpha.
uniform float uCoverage;
layout(location = 0) out vec4 outColor;
void main() {
    vec4 t = texture(uTexture, vUV);
    outColor = vColor * (uCoverage > 0.5 ? vec4(1.0, 1.0, 1.0, t.r) : t);
}
)";

// GL joins the two strings into one source; null lengths mean that both end in a zero byte. On
// failure the shader is deleted before the throw, so the caller has nothing to free for it.
GLuint Compile(const GLFunctions& gl, GLenum kind, const char* header, const char* body) {
    GLuint s = gl.CreateShader(kind);
    const char* parts[2] = {header, body};
    gl.ShaderSource(s, 2, parts, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        gl.DeleteShader(s);
        throw std::runtime_error(std::string("widget shader does not compile: ") + log);
    }
    return s;
}

// Puts firstVertex into the attribute offsets, so indices count from there without a base-vertex
// draw call. With the usual 20-byte ImDrawVert, vertex 100 starts at byte 2000. The vertex array
// and GL_ARRAY_BUFFER must be bound already, as GL records the pointers against both.
void SetVertexLayout(const GLFunctions& gl, std::size_t firstVertex) {
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    const std::size_t base = firstVertex * sizeof(ImDrawVert);
    auto at = [base](std::size_t offset) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base + offset));
    };
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(ImDrawVert, pos)));
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(ImDrawVert, uv)));
    // Normalized: colour bytes 0..255 reach the shader as 0..1.
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(ImDrawVert, col)));
}

}  // namespace

UIImGuiRenderer::UIImGuiRenderer(const char* shaderHeader) {
    const GLFunctions& gl = GL();
    GLuint vs = Compile(gl, GL_VERTEX_SHADER, shaderHeader, kVertexBody);
    GLuint fs = 0;
    // A throw from a constructor skips the destructor, so what exists so far is deleted by hand,
    // here and after a failed link.
    try {
        fs = Compile(gl, GL_FRAGMENT_SHADER, shaderHeader, kFragmentBody);
    } catch (...) {
        gl.DeleteShader(vs);
        throw;
    }
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vs);
    gl.AttachShader(program_, fs);
    gl.LinkProgram(program_);
    gl.DetachShader(program_, vs);
    gl.DetachShader(program_, fs);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint linked = 0;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program_, sizeof log, nullptr, log);
        gl.DeleteProgram(program_);
        throw std::runtime_error(std::string("widget shader does not link: ") + log);
    }
    projLocation_ = gl.GetUniformLocation(program_, "uProjection");
    texLocation_ = gl.GetUniformLocation(program_, "uTexture");
    coverageLocation_ = gl.GetUniformLocation(program_, "uCoverage");
    gl.GenVertexArrays(1, &vao_);
    gl.GenBuffers(1, &vbo_);
    gl.GenBuffers(1, &ibo_);
    // The vertex array is bound first because it records the index buffer binding and the
    // attribute pointers.
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    gl.EnableVertexAttribArray(2);
    SetVertexLayout(gl, 0);
    gl.BindVertexArray(0);
}

UIImGuiRenderer::~UIImGuiRenderer() {
    if (abandoned_ || !GLLoaded()) return;
    const GLFunctions& gl = GL();
    gl.DeleteBuffers(1, &vbo_);
    gl.DeleteBuffers(1, &ibo_);
    gl.DeleteVertexArrays(1, &vao_);
    gl.DeleteProgram(program_);
}

unsigned UIImGuiRenderer::CreateTexture(const std::uint8_t* rgba, int width, int height, bool smooth) {
    const GLFunctions& gl = GL();
    GLuint tex = 0;
    gl.GenTextures(1, &tex);
    gl.BindTexture(GL_TEXTURE_2D, tex);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    return tex;
}

unsigned UIImGuiRenderer::CreateAlphaTexture(const std::uint8_t* alpha, int width, int height) {
    const GLFunctions& gl = GL();
    GLuint tex = 0;
    gl.GenTextures(1, &tex);
    gl.BindTexture(GL_TEXTURE_2D, tex);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads the red channel as the alpha (WebGL has no texture swizzle).
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One byte a pixel: with GL's default unpack alignment of 4, a row of 5 would be read as 8
    // bytes, hence the 1 set above.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    coverageTextures_.push_back(tex);
    return tex;
}

void UIImGuiRenderer::DestroyTexture(unsigned texture) {
    // Forgotten even when no GL call follows. GL may hand the same name out again, and an RGBA
    // texture under a stale entry would be drawn as coverage.
    coverageTextures_.erase(std::remove(coverageTextures_.begin(), coverageTextures_.end(), texture),
                            coverageTextures_.end());
    if (abandoned_ || !GLLoaded() || texture == 0) return;
    GLuint t = texture;
    GL().DeleteTextures(1, &t);
}

void UIImGuiRenderer::Render(const ImDrawData& data, int fbWidth, int fbHeight) {
    if (fbWidth <= 0 || fbHeight <= 0 || data.CmdListsCount == 0) return;
    const GLFunctions& gl = GL();

    gl.Enable(GL_BLEND);
    gl.BlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that it builds up in the framebuffer: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_STENCIL_TEST);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Viewport(0, 0, fbWidth, fbHeight);

    // Pixels, y down, onto clip space.
    const float L = data.DisplayPos.x;
    const float R = data.DisplayPos.x + data.DisplaySize.x;
    const float T = data.DisplayPos.y;
    const float B = data.DisplayPos.y + data.DisplaySize.y;
    // Stored column by column, as GL reads it. For an 800 by 600 display at the origin, x 0 and
    // 800 map to -1 and 1, y 0 and 600 to 1 and -1.
    const float projection[16] = {
        2.0f / (R - L), 0.0f, 0.0f, 0.0f,  0.0f, 2.0f / (T - B),    0.0f,
        0.0f,           0.0f, 0.0f, -1.0f, 0.0f, (R + L) / (L - R), (T + B) / (B - T),
        0.0f,           1.0f,
    };
    gl.UseProgram(program_);
    gl.UniformMatrix4fv(projLocation_, 1, GL_FALSE, projection);
    gl.Uniform1i(texLocation_, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);

    const ImVec2 clipOff = data.DisplayPos;
    const ImVec2 clipScale = data.FramebufferScale;
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        // Each list replaces the buffer contents, so VtxOffset and IdxOffset count from the start
        // of their own list.
        gl.BufferData(GL_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                      list->VtxBuffer.Data, GL_STREAM_DRAW);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(list->IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                      list->IdxBuffer.Data, GL_STREAM_DRAW);
        // Start values that stand for nothing set yet, so the first command drawn sets both layout
        // and texture.
        unsigned currentVtxOffset = ~0u;
        GLuint currentTexture = ~0u;
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value and not a function, so it must
                // not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // From display units to framebuffer pixels: at scale 2 and no offset, a clip from 10
            // to 110 becomes 20 to 220.
            const float x0 = (cmd.ClipRect.x - clipOff.x) * clipScale.x;
            const float y0 = (cmd.ClipRect.y - clipOff.y) * clipScale.y;
            const float x1 = (cmd.ClipRect.z - clipOff.x) * clipScale.x;
            const float y1 = (cmd.ClipRect.w - clipOff.y) * clipScale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            // GL measures the scissor box from the bottom: a y1 of 100 in a height of 600 starts
            // at 500.
            gl.Scissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(fbHeight) - y1),
                       static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
            // VtxOffset lets 16-bit indices reach past vertex 65535 in a large list.
            if (cmd.VtxOffset != currentVtxOffset) {
                SetVertexLayout(gl, cmd.VtxOffset);
                currentVtxOffset = cmd.VtxOffset;
            }
            // The texture id is taken as the GL name itself, the value the two Create methods
            // return.
            const auto texture = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID()));
            if (texture != currentTexture) {
                gl.BindTexture(GL_TEXTURE_2D, texture);
                const bool coverage =
                    std::find(coverageTextures_.begin(), coverageTextures_.end(), texture) != coverageTextures_.end();
                gl.Uniform1f(coverageLocation_, coverage ? 1.0f : 0.0f);
                currentTexture = texture;
            }
            // IdxOffset counts indices and GL wants bytes: 300 with 16-bit indices is 600.
            gl.DrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))));
        }
    }
    // Blending and the scissor test end up off. The viewport stays as set, and culling, depth and
    // stencil tests stay disabled, so later drawing that needs them must set them.
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_BLEND);
}

}  // namespace engine
