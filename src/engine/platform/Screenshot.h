#pragma once
// Pictures of what the window shows: read back the framebuffer and write it as a PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Channel values of pixel (x, y), y from the top. Out of range reads as transparent black.
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Pixel At(int x, int y) const;
};

// Reads the currently bound read framebuffer (what was just drawn, before the buffers are
// swapped) of the given size. Needs a current GL context with the functions loaded.
Picture ReadFramebuffer(int width, int height);

// Writes the picture as an 8-bit RGB PNG (the alpha of a window's framebuffer means
// nothing to a viewer). Returns false when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);
// Reads a PNG back as RGBA (tests, tools). Returns an empty picture on failure.
Picture ReadPng(const std::string& path);

}  // namespace engine
