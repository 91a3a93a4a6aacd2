/*
 * Builds coloured triangle meshes, textured quads and line segments in memory, plus the unit
 * shapes made from them. Shapes pass through AddVertex and AddTriangle: the first returns an
 * index, the second joins three of them, so vertices must exist before their triangles. Larger
 * helpers build on smaller ones, a box being six quads and a quad four vertices. Triangles are
 * wound counter-clockwise seen from the side their normal faces, and callers passing corners must
 * keep that order.
 */
#include "render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace render {

namespace {

// Clamping comes first, so colours pushed outside 0..1 by Mix or Scale saturate instead of
// wrapping; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Vertex MakeVertex(const glm::vec3& p, const glm::vec3& n, const Rgb& c, float lit) {
    return Vertex{p.x, p.y, p.z, n.x, n.y, n.z, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(lit)};
}

// The direction follows the right-hand rule on a, b, c. Corners in a line or coinciding have a
// cross product near zero, and get straight up rather than a division by zero.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    return len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and values beyond extrapolate.
Rgb Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& c, float s) { return {c.r * s, c.g * s, c.b * s}; }

// Red is in bits 16-23, and anything above is ignored: 0xff8000 gives 1, about 0.502, and 0.
Rgb HexColour(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
}

// The other mesh's indices count from its own first vertex, so they are shifted by the size before
// the insert: with 100 vertices here, its index 3 becomes 103. It must not be this same mesh,
// whose arrays grow while being read.
void MeshData::Append(const MeshData& other) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

std::uint32_t MeshData::AddVertex(const glm::vec3& p, const glm::vec3& n, const Rgb& c, float lit) {
    vertices.push_back(MakeVertex(p, n, c, lit));
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// Corners go round the edge, split along a-c. The normal comes from a, b and c alone, so d should
// lie in their plane. Each quad has four vertices of its own, which keeps edges between
// neighbouring quads hard.
void MeshData::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const Rgb& colour, float lit) {
    const glm::vec3 n = FaceNormal(a, b, c);
    const std::uint32_t i0 = AddVertex(a, n, colour, lit);
    const std::uint32_t i1 = AddVertex(b, n, colour, lit);
    const std::uint32_t i2 = AddVertex(c, n, colour, lit);
    const std::uint32_t i3 = AddVertex(d, n, colour, lit);
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
}

void MeshData::AddGroundQuad(float x0, float z0, float x1, float z1, float y, const Rgb& colour, float lit) {
    // Sorting both ranges keeps the quad facing up; a single reversed range would turn its winding
    // and normal downwards.
    if (x1 < x0) std::swap(x0, x1);
    if (z1 < z0) std::swap(z0, z1);
    AddQuad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, colour, lit);
}

void MeshData::AddBox(const glm::vec3& centre, const glm::vec3& h, const Rgb& colour, float lit) {
    AddBox(centre, h, glm::mat3(1.0f), colour, lit);
}

// h holds half sizes, applied along the basis's columns before moving to centre. A mirroring
// basis, or an odd number of negative half sizes, would turn the faces inwards.
void MeshData::AddBox(const glm::vec3& centre, const glm::vec3& h, const glm::mat3& basis, const Rgb& colour,
                      float lit) {
    auto P = [&](float sx, float sy, float sz) { return centre + basis * glm::vec3(sx * h.x, sy * h.y, sz * h.z); };
    // Each face listed counter-clockwise seen from outside.
    AddQuad(P(1, -1, -1), P(1, 1, -1), P(1, 1, 1), P(1, -1, 1), colour, lit);      // +x
    AddQuad(P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1), P(-1, -1, -1), colour, lit);  // -x
    AddQuad(P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1), colour, lit);      // +y
    AddQuad(P(-1, -1, 1), P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), colour, lit);  // -y
    AddQuad(P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1), P(-1, -1, 1), colour, lit);      // +z
    AddQuad(P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1), colour, lit);  // -z
}

void TexMeshData::AddQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4], float shade) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i].x, p[i].y, p[i].z, uv[i].x, uv[i].y, shade});
    // The second quad in a mesh has base 4, giving 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

// Segments are unindexed vertex pairs, so a connected path repeats its inner points. The normal is
// fixed, as a segment has no face to supply one.
void LineData::Add(const glm::vec3& a, const glm::vec3& b, const Rgb& colour) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    vertices.push_back(MakeVertex(a, up, colour, 0.0f));
    vertices.push_back(MakeVertex(b, up, colour, 0.0f));
}

// ---------------------------------------------------------------- unit shapes

namespace {

// A round prism between two heights with ring radii; smooth sides, flat caps.
MeshData RoundPrism(int sides, float yTop, float yBottom, float rTop, float rBottom) {
    MeshData m;
    const Rgb white;
    const float slope = (rBottom - rTop) / (yTop - yBottom);  // outward lean of the side
    // One column more than there are sides: the last repeats the first position, so the side
    // triangles below need no wrap-around.
    for (int i = 0; i <= sides; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        const float c = std::cos(a), s = std::sin(a);
        // A torso has slope (0.42 - 0.5) / 1 = -0.08, so its side normals tilt slightly down, as
        // suits a shape wider at the top.
        const glm::vec3 n = glm::normalize(glm::vec3(c, slope, s));
        m.AddVertex({c * rTop, yTop, s * rTop}, n, white);
        m.AddVertex({c * rBottom, yBottom, s * rBottom}, n, white);
    }
    for (int i = 0; i < sides; ++i) {
        // Column i holds its top vertex at 2i and its bottom one at 2i + 1; the next column
        // follows directly.
        const auto t0 = static_cast<std::uint32_t>(2 * i), b0 = t0 + 1, t1 = t0 + 2, b1 = t0 + 3;
        // Seen from outside: top-left, top-right, bottom-right.
        m.AddTriangle(t0, t1, b1);
        m.AddTriangle(t0, b1, b0);
    }
    // Caps.
    const std::uint32_t top = m.AddVertex({0, yTop, 0}, {0, 1, 0}, white);
    const std::uint32_t bottom = m.AddVertex({0, yBottom, 0}, {0, -1, 0}, white);
    // The caps need their own rings because their normals point straight up or down, unlike those
    // of the sides.
    std::vector<std::uint32_t> topRing, bottomRing;
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        const float c = std::cos(a), s = std::sin(a);
        topRing.push_back(m.AddVertex({c * rTop, yTop, s * rTop}, {0, 1, 0}, white));
        bottomRing.push_back(m.AddVertex({c * rBottom, yBottom, s * rBottom}, {0, -1, 0}, white));
    }
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        // The two caps run round in opposite directions so that both face outwards.
        m.AddTriangle(top, topRing[static_cast<std::size_t>(j)], topRing[static_cast<std::size_t>(i)]);
        m.AddTriangle(bottom, bottomRing[static_cast<std::size_t>(i)], bottomRing[static_cast<std::size_t>(j)]);
    }
    return m;
}

}  // namespace

// Hangs from the origin down to y = -1 with diameter 1, so scaling y by a length moves only the
// far end.
MeshData MakeUnitLimb(int sides) { return RoundPrism(sides, 0.0f, -1.0f, 0.5f, 0.5f); }

// Stands on the origin and rises to y = 1, narrowing from radius 0.5 at the top to 0.42 at the
// base.
MeshData MakeUnitTorso(int sides) { return RoundPrism(sides, 1.0f, 0.0f, 0.5f, 0.42f); }

// Starts from an icosahedron of 12 points and 20 faces. Each subdivision splits every face in
// four: one gives 80 faces and 42 points, two give 320 and 162.
MeshData MakeUnitSphere(int subdivisions) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> p = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& v : p) v = glm::normalize(v);
    std::vector<std::array<std::uint32_t, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> mid;
        auto Mid = [&](std::uint32_t a, std::uint32_t b) {
            // Ordering the pair lets the two faces sharing an edge, which may name its ends in
            // either order, find the same midpoint. Without this, points would be duplicated. The
            // key refers to a and b themselves, but the map stores copies.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            // Normalizing pushes the midpoint out from the flat edge onto the unit sphere.
            p.push_back(glm::normalize(p[a] + p[b]));
            const auto idx = static_cast<std::uint32_t>(p.size() - 1);
            mid.emplace(key, idx);
            return idx;
        };
        std::vector<std::array<std::uint32_t, 3>> next;
        for (const auto& f : faces) {
            const std::uint32_t a = Mid(f[0], f[1]), b = Mid(f[1], f[2]), c = Mid(f[2], f[0]);
            // Three corner triangles and the middle one, each keeping its parent's winding.
            next.push_back({f[0], a, c});
            next.push_back({f[1], b, a});
            next.push_back({f[2], c, b});
            next.push_back({a, b, c});
        }
        faces.swap(next);
    }
    MeshData m;
    // Points stay at unit length in p, serving directly as normals, while positions are halved for
    // a diameter of 1.
    for (const auto& v : p) m.AddVertex(v * 0.5f, v, Rgb{});
    for (const auto& f : faces) {
        // Keep every face counter-clockwise seen from outside.
        if (glm::dot(glm::cross(p[f[1]] - p[f[0]], p[f[2]] - p[f[0]]), p[f[0]]) < 0.0f)
            m.AddTriangle(f[0], f[2], f[1]);
        else
            m.AddTriangle(f[0], f[1], f[2]);
    }
    return m;
}

// Half sizes of 0.5 give edges of length 1, centred on the origin.
MeshData MakeUnitBox() {
    MeshData m;
    m.AddBox({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Rgb{});
    return m;
}

// Lies flat at y = 0, facing up, with sides of length 1 centred on the origin.
MeshData MakeUnitQuad() {
    MeshData m;
    m.AddGroundQuad(-0.5f, -0.5f, 0.5f, 0.5f, 0.0f, Rgb{});
    return m;
}

}  // namespace render
