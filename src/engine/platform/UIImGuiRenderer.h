#pragma once
// Draws Dear ImGui's draw lists with the engine's GL table. Written for the subset that
// desktop OpenGL 3.3 core and OpenGL ES 3.0 share (no base-vertex draws: vertex offsets
// are applied through the attribute pointers), so the widgets look the same on a phone.

#include <cstdint>
#include <vector>

struct ImDrawData;

namespace engine {

class UIImGuiRenderer {
public:
    // `shaderHeader`: the #version line (and precision) of the current context.
    explicit UIImGuiRenderer(const char* shaderHeader);
    ~UIImGuiRenderer();
    UIImGuiRenderer(const UIImGuiRenderer&) = delete;
    UIImGuiRenderer& operator=(const UIImGuiRenderer&) = delete;

    // An RGBA texture (rows from the top); returns its GL name.
    unsigned CreateTexture(const std::uint8_t* rgba, int width, int height, bool smooth = true);
    // A font atlas of coverage only, one byte a pixel: it samples as white with that
    // alpha, as the four-byte atlas would, at a quarter of the memory.
    unsigned CreateAlphaTexture(const std::uint8_t* alpha, int width, int height);
    void DestroyTexture(unsigned texture);

    // Draws into the current framebuffer of the given size in pixels.
    void Render(const ImDrawData& data, int framebufferWidth, int framebufferHeight);

    // The context is already gone: forget the GL objects instead of deleting them.
    void Abandon() { abandoned_ = true; }

private:
    unsigned program_ = 0;
    int projLocation_ = -1;
    int texLocation_ = -1;
    int coverageLocation_ = -1;
    // Those made by CreateAlphaTexture.
    std::vector<unsigned> coverageTextures_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    bool abandoned_ = false;
};

}  // namespace engine
