#pragma once
// Triangle meshes built on the CPU: the pitch, the stands and the unit shapes the
// footballers and the ball are drawn from. Building is plain C++ (tests look at the
// triangles); MatchRenderer uploads the results once.

#include <cstdint>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

// Position, normal and an RGBA8 colour whose alpha says how much sunlight the surface takes
// (255 lit, 0 unlit: lines of the net, painted decals).
struct Vertex {
    float px, py, pz;
    float nx, ny, nz;
    std::uint8_t r, g, b, a;
};
static_assert(sizeof(Vertex) == 28, "the vertex layout is uploaded as is");

struct Rgb {
    float r = 1.0f, g = 1.0f, b = 1.0f;
};
Rgb Mix(const Rgb& a, const Rgb& b, float t);
Rgb Scale(const Rgb& c, float s);
Rgb HexColour(std::uint32_t rgb);  // 0xRRGGBB

class MeshData {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void Append(const MeshData& other);

    std::uint32_t AddVertex(const glm::vec3& p, const glm::vec3& n, const Rgb& c, float lit = 1.0f);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order around the quad; the face normal follows the corner order (a, b, c).
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const Rgb& colour,
                 float lit = 1.0f);
    // A flat quad on a horizontal plane at height y, facing up.
    void AddGroundQuad(float x0, float z0, float x1, float z1, float y, const Rgb& colour, float lit = 1.0f);
    // An axis-aligned box (all six faces) or one turned by `basis` (columns: x, y, z axes).
    void AddBox(const glm::vec3& centre, const glm::vec3& halfExtents, const Rgb& colour, float lit = 1.0f);
    void AddBox(const glm::vec3& centre, const glm::vec3& halfExtents, const glm::mat3& basis, const Rgb& colour,
                float lit = 1.0f);
};

// Line segments (pairs of points) drawn as GL lines: the nets.
struct LineData {
    std::vector<Vertex> vertices;  // two per segment
    void Add(const glm::vec3& a, const glm::vec3& b, const Rgb& colour);
    std::size_t segmentCount() const { return vertices.size() / 2; }
};

// Textured surfaces (the crowd on the stands): position, texture coordinates and how much
// light the surface gets (worked out once: these surfaces never move).
struct TexVertex {
    float px, py, pz;
    float u, v;
    float shade;
};
static_assert(sizeof(TexVertex) == 24, "the vertex layout is uploaded as is");

struct TexMeshData {
    std::vector<TexVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
    // Corners in order with their texture coordinates.
    void AddQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4], float shade);
};

// An RGBA8 image, rows from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// --- unit shapes the instanced draws scale into place ---
// A limb: a round prism of radius 0.5 from y = 0 down to y = -1, capped at both ends.
MeshData MakeUnitLimb(int sides = 8);
// The torso: a round prism from y = 0 up to y = 1, narrower at the bottom (the waist).
MeshData MakeUnitTorso(int sides = 10);
// A sphere of radius 0.5 about the origin, made by splitting an icosahedron.
MeshData MakeUnitSphere(int subdivisions = 1);
// A cube from -0.5 to 0.5.
MeshData MakeUnitBox();
// A square on the ground (y = 0) from -0.5 to 0.5 in x and z, facing up.
MeshData MakeUnitQuad();

}  // namespace render
