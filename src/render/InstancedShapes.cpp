/*
 * Uploads meshes to the GPU and draws them, either singly through a vertex array of their own or
 * many at a time as instanced unit shapes. The upload helpers record in GpuMesh what a later draw
 * has to cover and leave no vertex array bound. InstancedShapes keeps one buffer cut into equal
 * regions, one per kind; Draw overwrites the start of its kind's region and issues a single
 * instanced call, relying on Use having made the program current. Triangle draws add to one
 * running total shared by the whole program.
 */
#include "render/InstancedShapes.h"

#include <algorithm>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/GL.h"
#include "render/Shaders.h"

namespace render {

namespace {

// Records into whichever vertex array is bound, reading from the buffer bound to GL_ARRAY_BUFFER,
// so both must be bound first. Position sits at byte 0, normal at 12 and four colour bytes at 24,
// normalised so that 255 reads as 1.0.
void VertexLayout(const engine::GLFunctions& gl) {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(24));
}

// Leaves the new vertex array and buffer bound on purpose: the callers go on to attach indices and
// the layout to them.
void UploadVertices(GpuMesh& m, const std::vector<Vertex>& vertices) {
    const engine::GLFunctions& gl = engine::GL();
    gl.GenVertexArrays(1, &m.vao);
    gl.BindVertexArray(m.vao);
    gl.GenBuffers(1, &m.vbo);
    gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                  GL_STATIC_DRAW);
}

}  // namespace

void UploadMesh(GpuMesh& m, const MeshData& data) {
    ReleaseMesh(m);
    if (data.empty()) return;
    const engine::GLFunctions& gl = engine::GL();
    UploadVertices(m, data.vertices);
    gl.GenBuffers(1, &m.ibo);
    // The index buffer binding is stored in the vertex array, so this has to happen while m.vao is
    // bound and before it is unbound below.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                  data.indices.data(), GL_STATIC_DRAW);
    VertexLayout(gl);
    gl.BindVertexArray(0);
    m.count = static_cast<int>(data.indices.size());
}

// A mesh without buffers takes the full upload, which also records the layout. After that only the
// data is replaced, since the attribute pointers refer to the buffer names and not to their
// contents. Empty data keeps the names and sets the count to zero.
void RefillMesh(GpuMesh& m, const MeshData& data) {
    if (!m.vao || !m.ibo) {
        UploadMesh(m, data);
        return;
    }
    const engine::GLFunctions& gl = engine::GL();
    gl.BindVertexArray(m.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
                  GL_STREAM_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                  data.indices.data(), GL_STREAM_DRAW);
    gl.BindVertexArray(0);
    m.count = static_cast<int>(data.indices.size());
}

// No index buffer is made and the count is in vertices, so the result has to be drawn with
// DrawMesh's lines flag set.
void UploadLines(GpuMesh& m, const LineData& data) {
    ReleaseMesh(m);
    if (data.vertices.empty()) return;
    UploadVertices(m, data.vertices);
    VertexLayout(engine::GL());
    engine::GL().BindVertexArray(0);
    m.count = static_cast<int>(data.vertices.size());
}

void ReleaseMesh(GpuMesh& m) {
    const engine::GLFunctions& gl = engine::GL();
    if (m.vao) gl.DeleteVertexArrays(1, &m.vao);
    if (m.vbo) gl.DeleteBuffers(1, &m.vbo);
    if (m.ibo) gl.DeleteBuffers(1, &m.ibo);
    // Zeroed names make a second release do nothing and make DrawMesh return false.
    m = GpuMesh{};
}

namespace {
std::size_t g_trianglesSubmitted = 0;
}  // namespace

std::size_t TrianglesSubmitted() { return g_trianglesSubmitted; }

void CountTriangles(std::size_t triangles) { g_trianglesSubmitted += triangles; }

// Draws with whatever program is current and leaves the vertex array bound. Lines add nothing to
// the triangle total.
bool DrawMesh(const GpuMesh& m, bool lines) {
    if (!m.vao) return false;
    const engine::GLFunctions& gl = engine::GL();
    gl.BindVertexArray(m.vao);
    if (lines) {
        gl.DrawArrays(GL_LINES, 0, m.count);
    } else {
        gl.DrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
        CountTriangles(static_cast<std::size_t>(m.count) / 3);
    }
    return true;
}

InstancedShapes::InstancedShapes(const char* shaderHeader, Detail detail) {
    const engine::GLFunctions& gl = engine::GL();
    program_ = BuildProgram(shaderHeader, kInstancedVertexShader, kInstancedFragmentShader, "figures");
    uViewProj_ = gl.GetUniformLocation(program_, "uViewProj");
    uSun_ = gl.GetUniformLocation(program_, "uSunDirection");
    uSunColour_ = gl.GetUniformLocation(program_, "uSunColour");
    uAmbient_ = gl.GetUniformLocation(program_, "uAmbient");
    uFill_ = gl.GetUniformLocation(program_, "uFillDirection");
    uFillColour_ = gl.GetUniformLocation(program_, "uFillColour");

    gl.GenBuffers(1, &instances_);
    gl.BindBuffer(GL_ARRAY_BUFFER, instances_);
    // KindCount as a kind gives the offset just past the last region, which is the size of the
    // whole buffer. It must exist before UploadShape points attributes into it.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(RegionOffset(KindCount)), nullptr, GL_DYNAMIC_DRAW);
    UploadShape(Limb, MakeUnitLimb(detail.limbSides));
    UploadShape(Torso, MakeUnitTorso(detail.torsoSides));
    UploadShape(Sphere, MakeUnitSphere(detail.sphereSubdivisions));
    UploadShape(Box, MakeUnitBox());
    UploadShape(Quad, MakeUnitQuad());
    UploadShape(BallSphere, MakeUnitSphere(detail.ballSubdivisions));
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
}

InstancedShapes::~InstancedShapes() {
    if (abandoned_) return;
    const engine::GLFunctions& gl = engine::GL();
    for (GpuMesh& m : shapes_) ReleaseMesh(m);
    if (instances_) gl.DeleteBuffers(1, &instances_);
    if (program_) gl.DeleteProgram(program_);
}

std::size_t InstancedShapes::RegionOffset(Kind kind) {
    return static_cast<std::size_t>(kind) * kCapacity * sizeof(Instance);
}

// A unit shape whose per-instance attributes come from its region of the instance buffer.
void InstancedShapes::UploadShape(Kind kind, const MeshData& data) {
    const engine::GLFunctions& gl = engine::GL();
    GpuMesh& m = shapes_[kind];
    UploadMesh(m, data);
    gl.BindVertexArray(m.vao);
    // UploadMesh pointed location 2 at the vertex colour; here locations 2 to 8 belong to the
    // instance.
    gl.DisableVertexAttribArray(2);
    gl.BindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const std::size_t base = RegionOffset(kind);
    // Seven vec4s, 16 bytes apart. The region's offset is baked into the pointers, so Draw needs
    // no base instance.
    for (int i = 0; i < 7; ++i) {
        const auto loc = static_cast<GLuint>(2 + i);
        gl.EnableVertexAttribArray(loc);
        gl.VertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(base + static_cast<std::size_t>(i) * 16));
        // Advances once per instance instead of once per vertex.
        gl.VertexAttribDivisor(loc, 1);
    }
    gl.BindVertexArray(0);
}

void InstancedShapes::Use(const glm::mat4& viewProjection, const ShapeLighting& l) const {
    const engine::GLFunctions& gl = engine::GL();
    gl.UseProgram(program_);
    gl.UniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl.Uniform3fv(uSun_, 1, glm::value_ptr(l.sunDirection));
    gl.Uniform3fv(uSunColour_, 1, glm::value_ptr(l.sunColour));
    gl.Uniform3fv(uAmbient_, 1, glm::value_ptr(l.ambient));
    gl.Uniform3fv(uFill_, 1, glm::value_ptr(l.fillDirection));
    gl.Uniform3fv(uFillColour_, 1, glm::value_ptr(l.fillColour));
}

bool InstancedShapes::Draw(Kind kind, const std::vector<Instance>& list) const {
    const GpuMesh& m = shapes_[kind];
    if (list.empty() || !m.vao) return false;
    const engine::GLFunctions& gl = engine::GL();
    // Anything past kCapacity is dropped, because writing it would run into the next kind's
    // region.
    const auto n = static_cast<GLsizei>(std::min<std::size_t>(list.size(), kCapacity));
    gl.BindBuffer(GL_ARRAY_BUFFER, instances_);
    gl.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(RegionOffset(kind)),
                     static_cast<GLsizeiptr>(static_cast<std::size_t>(n) * sizeof(Instance)), list.data());
    gl.BindVertexArray(m.vao);
    gl.DrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, n);
    CountTriangles(static_cast<std::size_t>(m.count) / 3 * static_cast<std::size_t>(n));
    return true;
}

int InstancedShapes::DrawFigures(const InstanceBatches& figures) const {
    // Each Draw returns a bool that adds as 0 or 1, so the sum runs from 0 to 4.
    return Draw(Limb, figures.of(Shape::Limb)) + Draw(Torso, figures.of(Shape::Torso)) +
           Draw(Sphere, figures.of(Shape::Sphere)) + Draw(Box, figures.of(Shape::Box));
}

}  // namespace render
