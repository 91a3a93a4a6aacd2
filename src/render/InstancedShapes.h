#pragma once
// The GPU side of the instanced shapes both renderers draw footballers from: the unit
// shapes (limb, torso, sphere, box, ground quad, ball), one instance buffer with a region
// per shape, and the program that paints them by pattern under a key and a fill light.
// Also the small mesh upload helpers the match renderer uses for its static geometry.
//
// Needs a current GL context for its whole life. When the context goes first, Abandon()
// stops the destructor from touching names that no longer exist.

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/FootballerRig.h"
#include "render/Mesh.h"

namespace render {

// A mesh on the GPU: vertex array, buffers and how many indices (or vertices) to draw.
struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int count = 0;
};
// Position, normal and colour (Vertex); replaces what `m` held.
void UploadMesh(GpuMesh& m, const MeshData& data);
// The same for a mesh that changes every frame: keeps its buffers and refills them.
void RefillMesh(GpuMesh& m, const MeshData& data);
// GL lines, two vertices a segment.
void UploadLines(GpuMesh& m, const LineData& data);
void ReleaseMesh(GpuMesh& m);
// Indexed triangles, or lines when `lines`; false when there is nothing to draw.
bool DrawMesh(const GpuMesh& m, bool lines = false);
// Triangles handed to GL so far by every draw of the renderers (their statistics take the
// difference over a frame), and the count of a draw made by hand.
std::size_t TrianglesSubmitted();
void CountTriangles(std::size_t triangles);

struct ShapeLighting {
    glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};  // towards the light
    glm::vec3 sunColour{1.0f};
    glm::vec3 ambient{0.3f};
    glm::vec3 fillDirection{0.0f, 1.0f, 0.0f};
    glm::vec3 fillColour{0.0f};
};

class InstancedShapes {
public:
    enum Kind { Limb, Torso, Sphere, Box, Quad, BallSphere, KindCount };
    // How many shapes of one kind a draw may take: 22 footballers need about a tenth of it.
    static constexpr int kCapacity = 1024;
    // Finer shapes for close-ups; the broadcast camera needs few facets.
    struct Detail {
        int limbSides = 8;
        int torsoSides = 10;
        int sphereSubdivisions = 1;
        int ballSubdivisions = 3;
    };

    InstancedShapes(const char* shaderHeader, Detail detail);
    ~InstancedShapes();
    InstancedShapes(const InstancedShapes&) = delete;
    InstancedShapes& operator=(const InstancedShapes&) = delete;
    void Abandon() { abandoned_ = true; }

    // Makes the program current with the camera and the lights.
    void Use(const glm::mat4& viewProjection, const ShapeLighting& lighting) const;
    // Uploads the kind's region and draws it (the program must be current); returns whether
    // a draw call was made.
    bool Draw(Kind kind, const std::vector<Instance>& list) const;
    // The four kinds a footballer is made of; returns the number of draw calls.
    int DrawFigures(const InstanceBatches& figures) const;

private:
    void UploadShape(Kind kind, const MeshData& data);
    static std::size_t RegionOffset(Kind kind);

    unsigned program_ = 0;
    int uViewProj_ = -1, uSun_ = -1, uSunColour_ = -1, uAmbient_ = -1, uFill_ = -1, uFillColour_ = -1;
    GpuMesh shapes_[KindCount];
    unsigned instances_ = 0;
    bool abandoned_ = false;
};

}  // namespace render
