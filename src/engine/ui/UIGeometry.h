#pragma once
// Small value types of the widget layer. Screen space throughout: x to the right, y down,
// (0, 0) the top-left corner.

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {

struct UIVec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr UIVec2() = default;
    constexpr UIVec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr UIVec2 operator+(UIVec2 o) const { return {x + o.x, y + o.y}; }
    constexpr UIVec2 operator-(UIVec2 o) const { return {x - o.x, y - o.y}; }
    constexpr UIVec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const UIVec2&) const = default;
};

struct UIRect {
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr UIVec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so that a click on a widget's border still lands on it.
    constexpr bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    constexpr UIRect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
    constexpr bool operator==(const UIRect&) const = default;
};

// Linear colour, components 0..1.
struct UIColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr UIColor() = default;
    constexpr UIColor(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr UIColor White() { return {1, 1, 1, 1}; }
    static constexpr UIColor Black() { return {0, 0, 0, 1}; }
    static constexpr UIColor Clear() { return {0, 0, 0, 0}; }
    // Component-wise product (tints).
    constexpr UIColor operator*(const UIColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr UIColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // 0xAABBGGRR, the packing Dear ImGui draws with.
    std::uint32_t Packed() const {
        auto c = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return c(r) | (c(g) << 8) | (c(b) << 16) | (c(a) << 24);
    }
    constexpr bool operator==(const UIColor&) const = default;
};

}  // namespace engine
