/*
 * Moves pixels between the framebuffer, the Picture type and PNG files. A Picture made here has
 * four bytes a pixel, rows from the top and no padding: ReadFramebuffer flips GL's rows to get
 * there, and ReadPng asks for four channels, while WritePng drops the alpha.
 */
#include "engine/platform/Screenshot.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/platform/GL.h"

namespace engine {

Picture::Pixel Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Pixel (3, 2) of a picture 10 wide starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Picture ReadFramebuffer(int width, int height) {
    Picture p;
    if (width <= 0 || height <= 0) return p;
    const GLFunctions& gl = GL();
    p.width = width;
    p.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    // Keeps rows unpadded; an alignment of 8 would add 4 bytes to each row of odd width and
    // overrun the buffer.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; pictures and PNG files from the top.
    p.rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(p.rgba.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    return p;
}

bool WritePng(const std::string& path, const Picture& picture) {
    // Checks the sizes only; rgba must hold width * height * 4 bytes.
    if (picture.empty()) return false;
    const std::size_t n = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::vector<std::uint8_t> rgb(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        rgb[i * 3] = picture.rgba[i * 4];
        rgb[i * 3 + 1] = picture.rgba[i * 4 + 1];
        rgb[i * 3 + 2] = picture.rgba[i * 4 + 2];
    }
    return stbi_write_png(path.c_str(), picture.width, picture.height, 3, rgb.data(), picture.width * 3) != 0;
}

Picture ReadPng(const std::string& path) {
    Picture p;
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the file has, which the size of the copy
    // below relies on.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return p;
    p.width = w;
    p.height = h;
    p.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace engine
