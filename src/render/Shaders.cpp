/*
 * Holds the GLSL bodies as vertex and fragment pairs and turns a pair into a linked OpenGL
 * program. The bodies carry no version line; BuildProgram puts the caller's header in front of
 * both stages through Compile, then links them and hands back the program's name. Vertex
 * attributes have fixed locations in the source, so the vertex arrays must follow those numbers,
 * while uniforms are reached by name. A failure in either stage or in the link ends in an
 * exception carrying the driver's log, with the GL objects made so far deleted.
 */
#include "render/Shaders.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/GL.h"

namespace render {

// Light is worked out per vertex (the surfaces are flat or nearly so), for both faces:
// the fragment shader only picks the side it sees. Alpha of the vertex colour says how
// much of the light a surface takes. A little haze with distance sets the far stands back.
const char* const kStaticVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProj;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uHaze;
out vec3 vFront;
out vec3 vBack;
void main() {
    float sun = dot(normalize(aNormal), uSunDirection);
    vec3 front = mix(vec3(1.0), uAmbient + uSunColour * max(sun, 0.0), aColour.a) * aColour.rgb;
    vec3 back = mix(vec3(1.0), uAmbient + uSunColour * max(-sun, 0.0), aColour.a) * aColour.rgb;
    float haze = clamp((length(aPosition - uCameraPosition) - uHaze.a) * 0.004, 0.0, 0.35);
    vFront = mix(front, uHaze.rgb, haze);
    vBack = mix(back, uHaze.rgb, haze);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Both light results arrive interpolated, and the triangle's winding chooses between them, so a
// mesh wound the wrong way shows the light of its other side. Output is always opaque, because the
// vertex colour's alpha was already spent on the light mix.
const char* const kStaticFragmentShader = R"(
in vec3 vFront;
in vec3 vBack;
out vec4 fragColour;
void main() {
    fragColour = vec4(gl_FrontFacing ? vFront : vBack, 1.0);
}
)";

// Shade comes ready-made per vertex, so no sun or normal is needed. Haze follows the same formula
// as the static shader: nothing up to uHaze.a, then 0.004 per unit of distance, capped at 0.35.
// With uHaze.a at 20, a vertex 70 away gets 50 * 0.004 = 0.2. It is passed on instead of applied
// here because the colour is only known once the texture is sampled.
const char* const kCrowdVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in float aShade;
uniform mat4 uViewProj;
uniform vec3 uCameraPosition;
uniform vec4 uHaze;
out vec2 vUV;
out float vShade;
out float vHaze;
void main() {
    vUV = aUV;
    vShade = aShade;
    vHaze = clamp((length(aPosition - uCameraPosition) - uHaze.a) * 0.004, 0.0, 0.35);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Shade multiplies the texel before the haze is mixed in, so dark figures fade towards the same
// haze colour as bright ones. The texture's alpha is not used.
const char* const kCrowdFragmentShader = R"(
in vec2 vUV;
in float vShade;
in float vHaze;
uniform sampler2D uCrowd;
uniform vec4 uHaze;
out vec4 fragColour;
void main() {
    vec3 c = texture(uCrowd, vUV).rgb * vShade;
    fragColour = vec4(mix(c, uHaze.rgb, vHaze), 1.0);
}
)";

// Lines far away would be thinner than a pixel and break up; each vertex moves out along
// its offset until the line is at least uMinPixels wide on screen, and fades a little as
// it widens (not all the way to what its true width would give: the lines must read as
// white from the far end of the pitch, as they do on television).
const char* const kPaintVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aOffset;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform float uMinPixels;
out vec4 vColour;
void main() {
    vec4 c = uViewProj * vec4(aPosition, 1.0);
    vec4 e = uViewProj * vec4(aPosition + aOffset, 1.0);
    float k = 1.0;
    if (c.w > 0.0 && e.w > 0.0) {
        float px = length((e.xy / e.w - c.xy / c.w) * 0.5 * uViewport);
        if (px > 1e-4 && px < uMinPixels) k = min(uMinPixels / px, 16.0);
    }
    vColour = vec4(aColour.rgb, clamp(1.0 / k, 0.85, 1.0));
    gl_Position = uViewProj * vec4(aPosition + aOffset * k, 1.0);
}
)";

// Alpha arrives between 0.85 and 1 and has an effect only with blending on. A line widened to
// twice its size comes in at 0.85, not at the 0.5 that its true width would give.
const char* const kPaintFragmentShader = R"(
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// Attributes 2 to 5 are the four columns of the instance's model matrix, and 6 to 8 its colours
// and pattern values. These must advance once per instance, not per vertex. As an example of the
// normal's correction, with a scale of 2 along x the normal (1, 1, 0) is divided to (0.25, 1, 0)
// and the matrix turns that into (0.5, 1, 0), which is perpendicular to the stretched surface. The
// untransformed position goes on as vLocal, so patterns are laid out in the shape's own space and
// stretch with it.
const char* const kInstancedVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColourA;
layout(location = 7) in vec4 iColourB;
layout(location = 8) in vec4 iParams;
uniform mat4 uViewProj;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
// A second, softer light (the preview's studio fill); black in the match.
uniform vec3 uFillDirection;
uniform vec3 uFillColour;
out vec3 vLightFront;
out vec3 vLightBack;
out vec3 vLocal;
flat out vec4 vColourA;
flat out vec4 vColourB;
flat out vec4 vParams;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    // The model is a rotation times a scale along its own axes, so dividing the normal by
    // the squared scale before turning it gives the right direction.
    vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                   dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal / max(s2, vec3(1e-8))));
    float sun = dot(n, uSunDirection);
    float fill = dot(n, uFillDirection);
    vLightFront = uAmbient + uSunColour * max(sun, 0.0) + uFillColour * max(fill, 0.0);
    vLightBack = uAmbient + uSunColour * max(-sun, 0.0) + uFillColour * max(-fill, 0.0);
    vLocal = aPosition;
    vColourA = iColourA;
    vColourB = iColourB;
    vParams = iParams;
    gl_Position = uViewProj * (model * vec4(aPosition, 1.0));
}
)";

// Patterns (vParams.x): 0 plain, 1 stripes, 2 hoops, 3 halves, 4 sash, 5 ball, 6 shadow
// blob, 7 ring, 8 arrow, 9 head with hair (vParams.y raises the hair line on top,
// vParams.w the one at the back: 1 each leaves the head bare), 10 split along the limb at
// vParams.y.
const char* const kInstancedFragmentShader = R"(
in vec3 vLightFront;
in vec3 vLightBack;
in vec3 vLocal;
flat in vec4 vColourA;
flat in vec4 vColourB;
flat in vec4 vParams;
out vec4 fragColour;

float ballPanel(vec3 d) {
    // Nearness to the twelve pentagon centres (the corners of an icosahedron).
    const float phi = 1.618034;
    const float k = 0.5257311;
    vec3 a = abs(d);
    float m = max(max(a.y + phi * a.z, a.x + phi * a.y), phi * a.x + a.z) * k;
    return m;
}

void main() {
    int pattern = int(vParams.x + 0.5);
    vec3 colour = vColourA.rgb;
    float alpha = 1.0;
    bool lit = true;
    if (pattern == 1) {
        if (mod(floor((vLocal.x + 0.5) * 7.0), 2.0) > 0.5) colour = vColourB.rgb;
    } else if (pattern == 2) {
        if (mod(floor(vLocal.y * 6.0), 2.0) > 0.5) colour = vColourB.rgb;
    } else if (pattern == 3) {
        if (vLocal.x > 0.0) colour = vColourB.rgb;
    } else if (pattern == 4) {
        if (abs(vLocal.x + vLocal.y - 0.5) < 0.13) colour = vColourB.rgb;
    } else if (pattern == 5) {
        if (ballPanel(normalize(vLocal)) > 0.93) colour = vColourB.rgb;
    } else if (pattern == 6) {
        float r = length(vLocal.xz) * 2.0;
        alpha = vParams.z * (1.0 - smoothstep(0.3, 1.0, r));
        lit = false;
    } else if (pattern == 7) {
        float r = length(vLocal.xz) * 2.0;
        alpha = vParams.z * (smoothstep(0.6, 0.68, r) - smoothstep(0.9, 0.98, r));
        lit = false;
    } else if (pattern == 8) {
        float x = abs(vLocal.x);
        float z = vLocal.z;
        bool head = z > 0.0 && x < (0.5 - z) * 1.0;
        bool shaft = z <= 0.0 && z > -0.48 && x < 0.11;
        alpha = (head || shaft) ? vParams.z : 0.0;
        lit = false;
    } else if (pattern == 9) {
        if (vLocal.y > 0.12 + vParams.y || (vLocal.z < -0.14 && vLocal.y > -0.18 + vParams.w))
            colour = vColourB.rgb;
    } else if (pattern == 10) {
        if (-vLocal.y > vParams.y) colour = vColourB.rgb;
    }
    if (alpha <= 0.003) discard;
    if (lit) colour *= gl_FrontFacing ? vLightFront : vLightBack;
    fragColour = vec4(colour, alpha);
}
)";

namespace {

// Compiles one stage and returns a shader object that the caller must delete. On failure nothing
// is left behind and the exception names the label and the stage.
unsigned Compile(unsigned type, const char* header, const char* body, const std::string& label) {
    const engine::GLFunctions& gl = engine::GL();
    const GLuint shader = gl.CreateShader(type);
    // GL joins the three strings into one source. The header must come first because a #version
    // directive may not follow other code, and the separate newline keeps its last line from
    // running into the body. For OpenGL ES the header must also set a default float precision,
    // since the fragment bodies declare none.
    const char* sources[] = {header, "\n", body};
    gl.ShaderSource(shader, 3, sources, nullptr);
    gl.CompileShader(shader);
    // Starts as failure, so a query that writes nothing is not taken for success.
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the closing zero and is 0 when there is no log. Keeping at
        // least one zeroed character makes data() a valid, empty string in that case.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        gl.GetShaderInfoLog(shader, len, nullptr, log.data());
        // The caller never receives this name once the exception is thrown, so it has to be
        // released here. The log is already copied out.
        gl.DeleteShader(shader);
        throw std::runtime_error(label + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + std::string(log.data()));
    }
    return shader;
}

}  // namespace

// Needs a current OpenGL context on the calling thread. The caller owns the returned program and
// must delete it; label serves only to identify the program in error messages.
unsigned BuildProgram(const char* header, const char* vertexBody, const char* fragmentBody, const std::string& label) {
    const engine::GLFunctions& gl = engine::GL();
    const unsigned vs = Compile(GL_VERTEX_SHADER, header, vertexBody, label);
    unsigned fs = 0;
    // If the fragment stage throws, the finished vertex shader would leak, so it is deleted before
    // the exception travels on with its message intact.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, header, fragmentBody, label);
    } catch (...) {
        gl.DeleteShader(vs);
        throw;
    }
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    gl.LinkProgram(program);
    // Once linked, the program no longer needs its shaders. Detaching comes first because deleting
    // an attached shader only marks it for deletion until the program lets go of it. Doing this
    // before the status check means that both outcomes release them.
    gl.DetachShader(program, vs);
    gl.DetachShader(program, fs);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    // Two stages that compile separately can still fail here, for instance when a fragment input
    // has no vertex output of the same name and type.
    if (!ok) {
        GLint len = 0;
        gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        gl.GetProgramInfoLog(program, len, nullptr, log.data());
        // Deleted only after the log has been read, since the log belongs to the program object.
        gl.DeleteProgram(program);
        throw std::runtime_error(label + " program does not link: " + std::string(log.data()));
    }
    return program;
}

}  // namespace render
