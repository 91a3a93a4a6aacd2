#pragma once
// The renderer's shader programs: lit vertex-coloured surfaces (pitch, stands, goals), the
// paint of the line markings, and instanced shapes painted by pattern (footballers, ball,
// shadows, markers). Written
// once for the subset OpenGL 3.3 core and OpenGL ES 3.0 share; the window's header line
// picks the dialect.

#include <string>

namespace render {

extern const char* const kStaticVertexShader;
extern const char* const kStaticFragmentShader;
extern const char* const kCrowdVertexShader;
extern const char* const kCrowdFragmentShader;
extern const char* const kPaintVertexShader;
extern const char* const kPaintFragmentShader;
extern const char* const kInstancedVertexShader;
extern const char* const kInstancedFragmentShader;

// Compiles and links `header` + each body; throws std::runtime_error with the driver's log.
unsigned BuildProgram(const char* header, const char* vertexBody, const char* fragmentBody, const std::string& label);

}  // namespace render
