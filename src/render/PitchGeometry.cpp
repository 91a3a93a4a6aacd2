#include "render/PitchGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;

// Small deterministic noise for colour variation. The match's own random source is never
// touched: drawing must not change what happens on the pitch.
float Hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// Paint vertices keep the centre of the line as their position and the way to its edge
// in the normal's place: the paint shader widens lines far from the camera to a pixel.
std::uint32_t Paint(MeshData& m, glm::vec2 centre, glm::vec2 offset, float y, const Rgb& colour) {
    return m.AddVertex({centre.x, y, centre.y}, {offset.x, 0.0f, offset.y}, colour, 0.0f);
}

void AddDisc(MeshData& m, glm::vec2 c, float r, float y, const Rgb& colour) {
    const int sides = 16;
    const std::uint32_t centre = Paint(m, c, {0.0f, 0.0f}, y, colour);
    std::uint32_t first = 0, prev = 0;
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / sides;
        const std::uint32_t v = Paint(m, c, {r * std::cos(a), r * std::sin(a)}, y, colour);
        if (i == 0)
            first = v;
        else
            m.AddTriangle(centre, v, prev);
        prev = v;
    }
    m.AddTriangle(centre, first, prev);
}

// A strip along a polyline, `width` wide and centred on it, mitred at the corners so that
// it keeps its width (the curves here turn gently, the corners are right angles).
void AddStrip(MeshData& m, const std::vector<glm::vec2>& points, float width, float y, const Rgb& colour, bool closed) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const float half = width * 0.5f;
    std::vector<glm::vec2> offsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const glm::vec2 p = points[i];
        const glm::vec2 d1 = hasNext ? glm::normalize(points[(i + 1) % n] - p) : glm::normalize(p - points[i - 1]);
        const glm::vec2 d0 = hasPrev ? glm::normalize(p - points[(i + n - 1) % n]) : d1;
        glm::vec2 tangent = d0 + d1;
        tangent = glm::length(tangent) > 1e-5f ? glm::normalize(tangent) : d1;
        const glm::vec2 normal(-tangent.y, tangent.x);
        const float miter = std::max(0.5f, glm::dot(normal, glm::vec2(-d1.y, d1.x)));
        offsets[i] = normal * (half / miter);
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        const std::uint32_t a = Paint(m, points[i], -offsets[i], y, colour);
        const std::uint32_t b = Paint(m, points[i], offsets[i], y, colour);
        const std::uint32_t c = Paint(m, points[j], offsets[j], y, colour);
        const std::uint32_t d = Paint(m, points[j], -offsets[j], y, colour);
        m.AddTriangle(a, b, c);
        m.AddTriangle(a, c, d);
    }
}

void AddCylinder(MeshData& m, const glm::vec3& a, const glm::vec3& b, float radius, int sides, const Rgb& colour) {
    const glm::vec3 axis = glm::normalize(b - a);
    const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(u, axis);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / sides;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / sides;
        const glm::vec3 d0 = u * std::cos(a0) + v * std::sin(a0);
        const glm::vec3 d1 = u * std::cos(a1) + v * std::sin(a1);
        const std::uint32_t i0 = m.AddVertex(a + d0 * radius, d0, colour);
        const std::uint32_t i1 = m.AddVertex(a + d1 * radius, d1, colour);
        const std::uint32_t i2 = m.AddVertex(b + d1 * radius, d1, colour);
        const std::uint32_t i3 = m.AddVertex(b + d0 * radius, d0, colour);
        // Outward facing whichever way u, v turn.
        const glm::vec3 p0 = a + d0 * radius, p1 = a + d1 * radius, p2 = b + d1 * radius;
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), d0 + d1) >= 0.0f) {
            m.AddTriangle(i0, i1, i2);
            m.AddTriangle(i0, i2, i3);
        } else {
            m.AddTriangle(i0, i2, i1);
            m.AddTriangle(i0, i3, i2);
        }
    }
}

std::vector<glm::vec2> Arc(glm::vec2 centre, float radius, float fromRad, float toRad, int segments) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i <= segments; ++i) {
        const float a = fromRad + (toRad - fromRad) * static_cast<float>(i) / segments;
        pts.emplace_back(centre.x + radius * std::sin(a), centre.y + radius * std::cos(a));
    }
    return pts;
}

}  // namespace

Rgb GrassLight() { return {0.30f, 0.58f, 0.22f}; }
Rgb GrassDark() { return {0.24f, 0.49f, 0.18f}; }

std::vector<MarkingPiece> PitchMarkings(const PitchLayout& layout) {
    using S = MarkingSizes;
    const float hl = layout.halfLength(), hw = layout.halfWidth();
    const float in = layout.lineWidth * 0.5f;  // lines lie inside the areas they bound
    const glm::vec2 c(layout.centre.x, layout.centre.z);
    std::vector<MarkingPiece> out;
    auto Line = [&](std::vector<glm::vec2> pts, bool closed = false) {
        for (auto& p : pts) p += c;
        MarkingPiece piece;
        piece.points = std::move(pts);
        piece.closed = closed;
        out.push_back(std::move(piece));
    };
    auto Spot = [&](glm::vec2 p, float r) {
        MarkingPiece piece;
        piece.points = {p + c};
        piece.filled = true;
        piece.radius = r;
        out.push_back(std::move(piece));
    };

    // Touch lines and goal lines.
    Line({{-hw + in, -hl + in}, {-hw + in, hl - in}, {hw - in, hl - in}, {hw - in, -hl + in}}, true);
    // Halfway line, centre circle and spot.
    Line({{-hw + in, 0.0f}, {hw - in, 0.0f}});
    {
        auto circle = Arc({0, 0}, S::CentreCircleRadius, 0.0f, 2.0f * kPi, 96);
        circle.pop_back();  // closed: the last point repeats the first
        Line(circle, true);
    }
    Spot({0, 0}, S::SpotRadius);

    for (float s : {-1.0f, 1.0f}) {
        const float goalLine = s * (hl - in);
        const float pa = S::PenaltyAreaWidth * 0.5f, ga = S::GoalAreaWidth * 0.5f;
        const float paFront = s * (hl - S::PenaltyAreaDepth);
        const float gaFront = s * (hl - S::GoalAreaDepth);
        Line({{-pa, goalLine}, {-pa, paFront}, {pa, paFront}, {pa, goalLine}});
        Line({{-ga, goalLine}, {-ga, gaFront}, {ga, gaFront}, {ga, goalLine}});
        const glm::vec2 spot(0.0f, s * (hl - S::PenaltySpotDistance));
        Spot(spot, S::SpotRadius);
        // The arc: the part of the circle about the penalty spot outside the penalty area.
        const float half = std::acos((S::PenaltyAreaDepth - S::PenaltySpotDistance) / S::PenaltyArcRadius);
        // Angles measured from the direction towards the halfway line.
        std::vector<glm::vec2> arc;
        for (int i = 0; i <= 32; ++i) {
            const float a = -half + 2.0f * half * static_cast<float>(i) / 32.0f;
            arc.emplace_back(spot.x + S::PenaltyArcRadius * std::sin(a),
                             spot.y - s * S::PenaltyArcRadius * std::cos(a));
        }
        Line(arc);
        // Corner arcs, a quarter circle inside each corner.
        for (float sx : {-1.0f, 1.0f}) {
            const glm::vec2 corner(sx * (hw - in), s * (hl - in));
            std::vector<glm::vec2> q;
            for (int i = 0; i <= 8; ++i) {
                const float a = 0.5f * kPi * static_cast<float>(i) / 8.0f;
                q.emplace_back(corner.x - sx * S::CornerArcRadius * std::sin(a),
                               corner.y - s * S::CornerArcRadius * std::cos(a));
            }
            Line(q);
        }
    }
    return out;
}

MeshData BuildMarkings(const PitchLayout& layout) {
    MeshData m;
    const Rgb paint{0.93f, 0.95f, 0.93f};
    const float y = layout.centre.y + 0.003f;
    for (const MarkingPiece& p : PitchMarkings(layout)) {
        if (p.filled)
            AddDisc(m, p.points.front(), p.radius, y, paint);
        else
            AddStrip(m, p.points, layout.lineWidth, y, paint, p.closed);
    }
    return m;
}

MeshData BuildGrass(const PitchLayout& layout) {
    MeshData m;
    const float hl = layout.halfLength(), hw = layout.halfWidth();
    const float cx = layout.centre.x, cz = layout.centre.z, y = layout.centre.y;
    // Grass runs past the lines to the boards and a little beyond.
    const float grassX = hw + 7.0f, grassZ = hl + 7.5f;
    const float band = std::max(1.0f, layout.mowingBand);
    const float cell = 3.0f;
    // Bands are counted from a goal line, so that both goal lines sit on band edges.
    const int firstBand = static_cast<int>(std::floor((-grassZ + hl) / band));
    const int lastBand = static_cast<int>(std::ceil((grassZ + hl) / band));
    for (int b = firstBand; b < lastBand; ++b) {
        const float z0 = std::max(-grassZ, -hl + static_cast<float>(b) * band);
        const float z1 = std::min(grassZ, -hl + static_cast<float>(b + 1) * band);
        if (z1 <= z0) continue;
        const bool lightBand = (b % 2 + 2) % 2 == 0;
        const Rgb tint = layout.grassTint;
        auto Shade = [&](bool light) {
            const Rgb c = light ? GrassLight() : GrassDark();
            return Rgb{c.r * tint.r, c.g * tint.g, c.b * tint.b};
        };
        for (float x0 = -grassX; x0 < grassX - 1e-3f; x0 += cell) {
            const float x1 = std::min(grassX, x0 + cell);
            // Chequered mowing: every other strip of two cells across the pitch flips the shade.
            bool light = lightBand;
            if (layout.mowing == PitchLayout::Mowing::Checks) {
                const int across = static_cast<int>(std::floor((x0 + cell * 0.5f + grassX) / (2.0f * cell)));
                if ((across % 2 + 2) % 2 == 1) light = !light;
            }
            const Rgb base = Shade(light);
            // Gentle patches of colour; the same at a shared corner, so they blend smoothly.
            auto Tint = [&](float x, float z) {
                const auto ix = static_cast<std::int32_t>(std::lround(x / cell));
                const auto iz = static_cast<std::int32_t>(std::lround(z / cell));
                const float n = Hash01(ix, iz, 7u) * 0.08f - 0.04f;
                return Scale(base, 1.0f + n);
            };
            const glm::vec3 up(0, 1, 0);
            const std::uint32_t a = m.AddVertex({cx + x0, y, cz + z0}, up, Tint(x0, z0));
            const std::uint32_t bq = m.AddVertex({cx + x0, y, cz + z1}, up, Tint(x0, z1));
            const std::uint32_t c = m.AddVertex({cx + x1, y, cz + z1}, up, Tint(x1, z1));
            const std::uint32_t d = m.AddVertex({cx + x1, y, cz + z0}, up, Tint(x1, z0));
            m.AddTriangle(a, bq, c);
            m.AddTriangle(a, c, d);
        }
    }
    // The track around the grass, out to the stands.
    const Rgb track{0.36f, 0.38f, 0.35f};
    const float trackX = hw + 9.0f, trackZ = hl + 10.0f;
    m.AddGroundQuad(cx - trackX, cz - trackZ, cx - grassX, cz + trackZ, y, track);
    m.AddGroundQuad(cx + grassX, cz - trackZ, cx + trackX, cz + trackZ, y, track);
    m.AddGroundQuad(cx - grassX, cz - trackZ, cx + grassX, cz - grassZ, y, track);
    m.AddGroundQuad(cx - grassX, cz + grassZ, cx + grassX, cz + trackZ, y, track);
    // Nothing beyond the track: the stands stand on it, and drawing ground under them would
    // only cost a software rasteriser time.
    return m;
}

void BuildGoal(const GoalFrameLayout& g, MeshData& solids, LineData& nets) {
    const Rgb white{0.97f, 0.97f, 0.97f};
    const Rgb net{0.86f, 0.88f, 0.90f};
    const Rgb support{0.55f, 0.57f, 0.60f};
    const float r = g.postThickness * 0.5f;
    const glm::vec3 into = glm::normalize(glm::vec3(g.intoPitch.x, 0.0f, g.intoPitch.z));
    const glm::vec3 across = glm::normalize(g.bottomRight - g.bottomLeft);
    const glm::vec3 back = -into * (g.netDepth - r);
    // The posts stand just outside the mouth and just behind the line (where the goal's
    // colliders are); the crossbar sits on top of the mouth.
    const glm::vec3 lb = g.bottomLeft - across * r - into * r, rb = g.bottomRight + across * r - into * r;
    const float height = g.topLeft.y - g.bottomLeft.y;
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 lt = lb + up * (height + r), rt = rb + up * (height + r);
    AddCylinder(solids, lb, lt + up * r, r, 8, white);
    AddCylinder(solids, rb, rt + up * r, r, 8, white);
    AddCylinder(solids, lt - across * r, rt + across * r, r, 8, white);
    // Thin supports at the back of the net.
    const float s = 0.025f;
    AddCylinder(solids, lb + back, lt + back, s, 6, support);
    AddCylinder(solids, rb + back, rt + back, s, 6, support);
    AddCylinder(solids, lt + back, rt + back, s, 6, support);
    AddCylinder(solids, lt, lt + back, s, 6, support);
    AddCylinder(solids, rt, rt + back, s, 6, support);
    AddCylinder(solids, lb + back, rb + back, s, 6, support);

    // The net: a grid on the back, the two sides and the roof.
    const float mesh = 0.22f;
    const float width = glm::length(rb - lb);
    const int nAcross = std::max(1, static_cast<int>(std::round(width / mesh)));
    const int nUp = std::max(1, static_cast<int>(std::round((height + r) / mesh)));
    const int nDeep = std::max(1, static_cast<int>(std::round(g.netDepth / mesh)));
    for (int i = 0; i <= nAcross; ++i) {
        const glm::vec3 p = lb + (rb - lb) * (static_cast<float>(i) / nAcross);
        nets.Add(p + back, p + back + up * (height + r), net);               // back, vertical
        nets.Add(p + back + up * (height + r), p + up * (height + r), net);  // roof, lengthwise
    }
    for (int j = 0; j <= nUp; ++j) {
        const glm::vec3 h = up * ((height + r) * static_cast<float>(j) / nUp);
        nets.Add(lb + back + h, rb + back + h, net);  // back, across
        nets.Add(lb + h, lb + back + h, net);         // sides, lengthwise
        nets.Add(rb + h, rb + back + h, net);
    }
    for (int k = 0; k <= nDeep; ++k) {
        const glm::vec3 d = back * (static_cast<float>(k) / nDeep);
        nets.Add(lb + d, lb + d + up * (height + r), net);  // sides, vertical
        nets.Add(rb + d, rb + d + up * (height + r), net);
        nets.Add(lt + d, rt + d, net);  // roof, across
    }
}

MeshData BuildBoards(const PitchLayout& layout) {
    MeshData m;
    const float hl = layout.halfLength(), hw = layout.halfWidth();
    const float cx = layout.centre.x, cz = layout.centre.z, y = layout.centre.y;
    const float gapSide = 4.0f, gapEnd = 4.5f, height = 0.9f, thick = 0.08f, panel = 6.0f;
    static const std::uint32_t kBrands[][2] = {{0xd32f2f, 0xffffff}, {0x1565c0, 0xffeb3b}, {0x212121, 0xff9800},
                                               {0x2e7d32, 0xffffff}, {0xffffff, 0x1a237e}, {0x6a1b9a, 0xffffff},
                                               {0xf9a825, 0x212121}, {0x00838f, 0xffffff}};
    int brand = 0;
    // A run of panels from a to b (ground points); each panel a box with a lighter name
    // band on both faces.
    auto Run = [&](glm::vec3 a, glm::vec3 b) {
        const float len = glm::length(b - a);
        const glm::vec3 dir = (b - a) / len;
        const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), dir));
        const int count = std::max(1, static_cast<int>(std::round(len / panel)));
        const float step = len / count;
        for (int i = 0; i < count; ++i) {
            const auto& colours = kBrands[brand++ % 8];
            const glm::vec3 mid = a + dir * (step * (static_cast<float>(i) + 0.5f));
            const glm::mat3 basis(dir, glm::vec3(0, 1, 0), side);
            m.AddBox(mid + glm::vec3(0, height * 0.5f, 0), {step * 0.5f - 0.02f, height * 0.5f, thick * 0.5f}, basis,
                     HexColour(colours[0]));
            // The name: a band a little proud of both faces.
            for (float f : {-1.0f, 1.0f}) {
                const glm::vec3 face = mid + side * (f * (thick * 0.5f + 0.01f)) + glm::vec3(0, height * 0.5f, 0);
                const glm::vec3 u = dir * (step * 0.32f), v = glm::vec3(0, height * 0.22f, 0);
                if (f > 0)
                    m.AddQuad(face - u - v, face - u + v, face + u + v, face + u - v, HexColour(colours[1]));
                else
                    m.AddQuad(face + u - v, face + u + v, face - u + v, face - u - v, HexColour(colours[1]));
            }
        }
    };
    const float bx = hw + gapSide, bz = hl + gapEnd;
    const glm::vec3 o(cx, y, cz);
    Run(o + glm::vec3(-bx, 0, -bz + 1.0f), o + glm::vec3(-bx, 0, bz - 1.0f));
    Run(o + glm::vec3(bx, 0, bz - 1.0f), o + glm::vec3(bx, 0, -bz + 1.0f));
    Run(o + glm::vec3(bx - 1.0f, 0, -bz), o + glm::vec3(-bx + 1.0f, 0, -bz));
    Run(o + glm::vec3(-bx + 1.0f, 0, bz), o + glm::vec3(bx - 1.0f, 0, bz));
    return m;
}

glm::vec3 SunDirection() { return glm::normalize(glm::vec3(0.45f, 0.85f, 0.30f)); }
glm::vec3 SunColour() { return {0.50f, 0.48f, 0.44f}; }
glm::vec3 SkyLight() { return {0.56f, 0.58f, 0.63f}; }

float SunShade(const glm::vec3& normal) {
    const float sun = std::fabs(glm::dot(glm::normalize(normal), SunDirection()));
    const glm::vec3 light = SkyLight() + SunColour() * sun;
    return (light.r + light.g + light.b) / 3.0f;
}

Image CrowdImage(int seats, std::uint32_t seed) {
    static const std::uint32_t kShirts[] = {0xe53935, 0x1e88e5, 0xfdd835, 0xffffff, 0x43a047, 0x212121,
                                            0xfb8c00, 0x8e24aa, 0x6d4c41, 0x90a4ae, 0xf06292, 0x3949ab};
    static const std::uint32_t kSkins[] = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac, 0x5c3a21};
    static const std::uint32_t kHair[] = {0x1b120c, 0x3b2314, 0x6b4423, 0x0e0e0e, 0xa67b4f, 0x9e9e9e};
    constexpr int W = kCrowdTexelsPerSeat, H = kCrowdTexelsPerRow;
    Image img;
    img.width = seats * W;
    img.height = kCrowdRows * H;
    img.rgba.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4);
    Lcg rng(seed);
    auto Put = [&](int x, int y, const Rgb& c) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
        std::uint8_t* px = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                                      static_cast<std::size_t>(x)) *
                                     4];
        px[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
        px[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
        px[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
        px[3] = 255;
    };
    auto Pick = [&](const std::uint32_t* list, int n) { return HexColour(list[static_cast<int>(rng.Next() * n) % n]); };
    const Rgb step{0.50f, 0.51f, 0.53f}, seat{0.25f, 0.27f, 0.33f}, seatBack{0.30f, 0.33f, 0.40f};
    for (int r = 0; r < kCrowdRows; ++r) {
        // Rows from the top of the picture are the back rows of the stand; in each row's
        // band the top is towards the back: heads, then bodies, then the step in front.
        const int y0 = r * H;
        for (int s = 0; s < seats; ++s) {
            const int x0 = s * W;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) Put(x0 + x, y0 + y, y >= H - 2 ? step : (y < 4 ? seatBack : seat));
            if (rng.Next() >= 0.84f) continue;  // an empty seat
            const Rgb shirt = Scale(Pick(kShirts, 12), 0.78f + 0.3f * rng.Next());
            const Rgb skin = Scale(Pick(kSkins, 6), 0.85f + 0.2f * rng.Next());
            const Rgb hair = Pick(kHair, 6);
            const bool standing = rng.Next() < 0.3f;
            const bool armsUp = standing && rng.Next() < 0.5f;
            const int lift = standing ? 0 : 1;  // a seated spectator sits a little lower
            // Head: hair over the face.
            Put(x0 + 1, y0 + lift, hair);
            Put(x0 + 2, y0 + lift, hair);
            Put(x0 + 1, y0 + lift + 1, skin);
            Put(x0 + 2, y0 + lift + 1, skin);
            Put(x0 + 1, y0 + lift + 2, Scale(skin, 0.85f));
            Put(x0 + 2, y0 + lift + 2, Scale(skin, 0.85f));
            // Body and arms; cheering arms above the head.
            for (int y = lift + 3; y < H - 3; ++y)
                for (int x = 0; x < W; ++x) Put(x0 + x, y0 + y, x == 0 || x == W - 1 ? Scale(shirt, 0.8f) : shirt);
            if (armsUp) {
                Put(x0, y0, skin);
                Put(x0 + W - 1, y0, skin);
                Put(x0, y0 + 1, shirt);
                Put(x0 + W - 1, y0 + 1, shirt);
            }
        }
    }
    return img;
}

namespace {

void BuildStandsOf(const PitchLayout& layout, float nearSideX, MeshData& m, TexMeshData& crowd, bool nearOnly) {
    const float hl = layout.halfLength(), hw = layout.halfWidth();
    const glm::vec3 o = layout.centre;
    const float rise = 0.5f, depth = 0.8f, base = 1.2f, seatWidth = 0.6f;
    const Rgb concreteDark{0.40f, 0.41f, 0.43f};
    const Rgb roofTop{0.62f, 0.64f, 0.68f}, roofUnder{0.22f, 0.23f, 0.26f};
    const glm::vec3 up(0, 1, 0);

    // One stand along an edge: `front` is the ground point where it starts, `along` runs
    // its length, `away` points out of the pitch. `offset` shifts it along the crowd
    // picture, so that the stands do not repeat one another.
    auto Stand = [&](glm::vec3 front, glm::vec3 along, float length, glm::vec3 away, float offset) {
        const glm::vec3 a = front, b = front + along * length;
        m.AddQuad(a, a + up * base, b + up * base, b, concreteDark);
        const float top = base + rise * kCrowdRows;
        const glm::vec3 deck0 = front + up * base;
        const glm::vec3 deck1 = front + away * (depth * kCrowdRows) + up * top;
        const float u0 = offset / kCrowdSeats, u1 = (offset + length / seatWidth) / kCrowdSeats;
        const glm::vec3 deckNormal = glm::cross(along, deck1 - deck0);
        // The picture's top row is the back of the stand.
        crowd.AddQuad({deck0, deck1, deck1 + along * length, deck0 + along * length},
                      {glm::vec2(u0, 1.0f), glm::vec2(u0, 0.0f), glm::vec2(u1, 0.0f), glm::vec2(u1, 1.0f)},
                      SunShade(deckNormal));
        // The back wall above the top row, and a roof over the back half.
        const glm::vec3 backFoot = front + away * (depth * kCrowdRows);
        m.AddQuad(backFoot + up * top, backFoot + up * (top + 3.0f), backFoot + up * (top + 3.0f) + along * length,
                  backFoot + up * top + along * length, concreteDark);
        const glm::vec3 roof0 = backFoot + up * (top + 3.0f);
        const glm::vec3 roof1 = roof0 - away * (depth * kCrowdRows * 0.45f) + up * 0.8f;
        // Roof sheets in alternating shades, as the broadcast camera looks down on them.
        const int sheets = std::max(1, static_cast<int>(length / 4.0f));
        for (int i = 0; i < sheets; ++i) {
            const glm::vec3 s0 = along * (length * static_cast<float>(i) / sheets);
            const glm::vec3 s1 = along * (length * static_cast<float>(i + 1) / sheets);
            m.AddQuad(roof1 + s0, roof0 + s0, roof0 + s1, roof1 + s1, (i % 2) ? roofTop : Scale(roofTop, 1.12f));
        }
        // Its front edge, so that the roof has some thickness from below.
        m.AddQuad(roof1, roof1 - up * 0.5f, roof1 - up * 0.5f + along * length, roof1 + along * length, roofUnder);
        // The ends under the seating, up to the back wall's top: where two stands meet at
        // a corner, a camera on the pitch sees walls rather than the sky between them.
        for (const glm::vec3& end : {glm::vec3(0.0f), along * length}) {
            const glm::vec3 f = a + end, k = backFoot + end;
            m.AddQuad(f, f + up * base, k + up * top, k, concreteDark);
            m.AddQuad(k, k + up * top, k + up * (top + 3.0f), k - away * 0.01f, concreteDark);
        }
    };
    const float sx = nearSideX >= 0.0f ? 1.0f : -1.0f;
    const float sideOff = hw + 9.0f, endOff = hl + 10.0f;
    if (nearOnly) {
        Stand(o + glm::vec3(sx * sideOff, 0, sx * endOff), glm::vec3(0, 0, -sx), 2.0f * endOff, glm::vec3(sx, 0, 0),
              331.0f);
        return;
    }
    // The far touch line's stand.
    Stand(o + glm::vec3(-sx * sideOff, 0, -sx * endOff), glm::vec3(0, 0, sx), 2.0f * endOff, glm::vec3(-sx, 0, 0),
          0.0f);
    // Behind both goals, reaching round the far corners to the back of the far stand.
    const float deep = depth * kCrowdRows;
    for (float sz : {-1.0f, 1.0f})
        Stand(o + glm::vec3(-sx * (sideOff + deep), 0, sz * endOff), glm::vec3(sx, 0, 0), 2.0f * sideOff + deep,
              glm::vec3(0, 0, sz), sz < 0 ? 97.0f : 211.0f);
    // Where the far stand meets a stand behind a goal, the seating rises both ways: the
    // half of the corner nearer the far stand climbs with the far stand's rows (the other
    // half is the goal stand's own), and the back wall and the roof close over it.
    const float top = base + rise * kCrowdRows;
    for (float sz : {-1.0f, 1.0f}) {
        const glm::vec3 awayX(-sx, 0, 0), awayZ(0, 0, sz);
        const glm::vec3 A = o + glm::vec3(-sx * sideOff, base, sz * endOff);
        const glm::vec3 B = A + awayX * deep + up * (top - base);
        const glm::vec3 T = B + awayZ * deep;
        const float u0 = (sz < 0 ? 400.0f : 450.0f) / kCrowdSeats, u1 = u0 + deep / seatWidth / kCrowdSeats;
        crowd.AddQuad({A, B, T, A},
                      {glm::vec2(u0, 1.0f), glm::vec2(u0, 0.0f), glm::vec2(u1, 0.0f), glm::vec2(u0, 1.0f)},
                      SunShade(glm::cross(B - A, T - A)));
        const glm::vec3 footB(B.x, 0.0f, B.z), footT(T.x, 0.0f, T.z);
        m.AddQuad(footB + up * top, footB + up * (top + 3.0f), footT + up * (top + 3.0f), footT + up * top,
                  concreteDark);
        const glm::vec3 r0 = footB + up * (top + 3.0f), r1 = footT + up * (top + 3.0f);
        const glm::vec3 inward = -(awayX + awayZ) * (deep * 0.45f) + up * 0.8f;
        m.AddQuad(r0, r0 - awayX * (deep * 0.45f) + up * 0.8f, r1 + inward, r1, roofTop);
    }
}

}  // namespace

void BuildStands(const PitchLayout& layout, float nearSideX, MeshData& m, TexMeshData& crowd) {
    BuildStandsOf(layout, nearSideX, m, crowd, false);
}

void BuildNearStand(const PitchLayout& layout, float nearSideX, MeshData& m, TexMeshData& crowd) {
    BuildStandsOf(layout, nearSideX, m, crowd, true);
}

float NearStandFrontX(const PitchLayout& layout, float nearSideX) {
    return layout.centre.x + (nearSideX >= 0.0f ? 1.0f : -1.0f) * (layout.halfWidth() + 9.0f);
}

StaticGeometry BuildStaticGeometry(const PitchLayout& layout, const std::vector<GoalFrameLayout>& goals,
                                   float nearSideX, bool withStands, bool withBoards) {
    StaticGeometry g;
    g.ground = BuildGrass(layout);
    g.markings = BuildMarkings(layout);
    for (const GoalFrameLayout& goal : goals) BuildGoal(goal, g.solids, g.nets);
    if (withBoards) g.solids.Append(BuildBoards(layout));
    g.nearSideX = nearSideX >= 0.0f ? 1.0f : -1.0f;
    g.nearStandFrontX = NearStandFrontX(layout, nearSideX);
    if (withStands) {
        BuildStands(layout, nearSideX, g.solids, g.crowd);
        BuildNearStand(layout, nearSideX, g.nearSolids, g.nearCrowd);
    }
    return g;
}

}  // namespace render
