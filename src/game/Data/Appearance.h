#pragma once
// How the records describe what the renderer and the menus paint. The game keeps no image
// files: a kit "texture" is a pattern and its colours, a badge or icon is a shape with
// colours and a short label (plus the name of a sprite if the UI has one drawn).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Utilities/EnumNames.h"

// Four 32-bit floats, each in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

enum class KitPatternEnum : std::int32_t {
    Plain = 0,
    Stripes = 1,  // vertical bands of the two colours
    Hoops = 2,    // horizontal bands
    Halves = 3,   // left half base, right half second colour
    Sash = 4,     // a diagonal band of the second colour from shoulder to hip
};
template <>
struct EnumNames<KitPatternEnum> {
    static constexpr std::array<std::string_view, 5> names{"plain", "stripes", "hoops", "halves", "sash"};
};

// Stands in for a footballer's body texture (and for a preview character's kit material).
struct KitLook {
    KitPatternEnum Pattern = KitPatternEnum::Plain;
    Color Base;    // shirt
    Color Second;  // the pattern's other colour, also sleeves and trim
    Color Shorts;
    Color Socks;

    bool operator==(const KitLook&) const = default;
};

// Stands in for a 2D image (team badge, flag, kit icon, formation icon).
struct ImageLook {
    std::string Sprite;  // sprite name for the UI, may be empty
    std::string Shape;   // "shield", "circle", "flag", "shirt", "pitch", ...
    Color Primary;
    Color Secondary;
    std::string Label;  // short text drawn on it ("HR", "4-4-2")

    bool operator==(const ImageLook&) const = default;
};
