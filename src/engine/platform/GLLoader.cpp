#include "engine/platform/GL.h"

#include <stdexcept>

namespace engine {
namespace {
GLFunctions g_functions;
bool g_loaded = false;
}  // namespace

bool LoadGLFunctions(GLProcLookup lookup, const char** missing) {
    GLFunctions table;
    const char* firstMissing = nullptr;
    // Casting from void* to a function pointer is what every GL loader does; GCC accepts
    // it through reinterpret_cast on the platforms we build for.
#define ELEVENS_GL_LOAD_REQUIRED(type, member, name)      \
    table.member = reinterpret_cast<type>(lookup(#name)); \
    if (!table.member && !firstMissing) firstMissing = #name;
#define ELEVENS_GL_LOAD_OPTIONAL(type, member, name) table.member = reinterpret_cast<type>(lookup(#name));
    ELEVENS_GL_REQUIRED(ELEVENS_GL_LOAD_REQUIRED)
    ELEVENS_GL_OPTIONAL(ELEVENS_GL_LOAD_OPTIONAL)
#undef ELEVENS_GL_LOAD_REQUIRED
#undef ELEVENS_GL_LOAD_OPTIONAL
    if (firstMissing) {
        if (missing) *missing = firstMissing;
        return false;
    }
    g_functions = table;
    g_loaded = true;
    return true;
}

bool GLLoaded() { return g_loaded; }

const GLFunctions& GL() {
    if (!g_loaded) throw std::logic_error("OpenGL functions used before a context was made");
    return g_functions;
}

}  // namespace engine
