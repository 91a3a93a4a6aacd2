/*
 * Draws the match as a layer of the window: pitch, stands, scenery, footballers, ball and the
 * marks and name plates over them. Each frame Draw empties its lists, works out the camera,
 * gathers scenery, footballers and ball into instance lists, and only then issues GL calls. The
 * order of gathering matters, since later steps read the camera and what the scenery found. Static
 * geometry is kept between frames and rebuilt when a key made from the pitch, goals and ground
 * changes. Painting goes from the ground up without depth testing, then standing things with it,
 * then the nets, and last the overlay in an ImGui context of its own. GL objects live in Gpu and
 * Overlay and are freed only while the window's context still exists.
 */
#include "render/MatchRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>

#include "engine/animation/Animator.h"
#include "engine/services/Assets.h"
#include "engine/core/Engine.h"
#include "engine/platform/GL.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FontFile.h"
#include "engine/platform/UIImGuiRenderer.h"
#include "engine/platform/Window.h"
#include "game/Data/InGameKitDto.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "engine/scene/Rendering.h"
#include "game/Shell/CameraController.h"
#include "render/FootballerMarkers.h"
#include "render/InstancedShapes.h"
#include "render/SceneryTextures.h"
#include "render/Shaders.h"

namespace render {

namespace {

// The same limit InstancedShapes::Draw cuts its lists at, so AddDecal stops collecting where
// drawing would stop anyway.
constexpr std::size_t kInstanceCapacity = InstancedShapes::kCapacity;

// Serves both as the window's clear colour and as the colour handed to uHaze in the static and
// crowd programs, which keeps the two equal.
const Rgb kSky{0.60f, 0.73f, 0.88f};
// The human's footballer wears this and nothing else on the pitch does: an electric cyan,
// far from the grass, the holder's yellow, the white arrow and the plates' navy.
const Rgb kUserMarkerColour{0.10f, 0.92f, 1.0f};
const Rgb kControlRingColour{1.0f, 0.84f, 0.15f};

// Copies component by component with no axis swapped or negated, so positions keep the engine's
// axes.
glm::vec3 G(const engine::Vec3& v) { return {v.x, v.y, v.z}; }

// Kits for footballers whose team has not dressed them yet (a scene shown before a match
// was set up): red at home, blue away, keepers in green and yellow.
KitLook DefaultKit(bool home, bool goalkeeper) {
    KitLook k;
    auto C = [](std::uint32_t hex) {
        const Rgb c = HexColour(hex);
        return Color{c.r, c.g, c.b, 1.0f};
    };
    if (goalkeeper) {
        k.Base = C(home ? 0x43a047 : 0xfdd835);
        k.Second = C(0x212121);
        k.Shorts = C(0x212121);
        k.Socks = k.Base;
    } else {
        k.Base = C(home ? 0xc62828 : 0x1565c0);
        k.Second = C(0xffffff);
        k.Shorts = C(home ? 0xffffff : 0x0d47a1);
        k.Socks = k.Base;
    }
    return k;
}

}  // namespace

// ---------------------------------------------------------------- GL objects

struct MatchRenderer::Gpu {
    GLuint staticProgram = 0, paintProgram = 0, crowdProgram = 0;
    // Uniform locations belong to one program each, and the first letter tells which: c for
    // crowdProgram, p for paintProgram, s for staticProgram. GL ignores a value set at location
    // -1.
    GLint cViewProj = -1, cCamera = -1, cHaze = -1, cTexture = -1;
    GLuint crowdTexture = 0;
    GLuint crowdVao = 0, crowdVbo = 0, crowdIbo = 0;
    GLsizei crowdCount = 0;
    GLint pViewProj = -1, pViewport = -1, pMinPixels = -1;
    GLint sViewProj = -1, sSun = -1, sSunColour = -1, sAmbient = -1, sCamera = -1, sHaze = -1;
    // The nets come from UploadLines and must be drawn as lines; the other three are indexed
    // triangles.
    GpuMesh ground, markings, solids, nets;
    // The stand the broadcast camera leaves out, for cameras down on the pitch.
    GpuMesh nearSolids;
    // The crowd of that same stand, drawn under the same condition as nearSolids.
    GLuint nearCrowdVao = 0, nearCrowdVbo = 0, nearCrowdIbo = 0;
    GLsizei nearCrowdCount = 0;
    // The scenery's flags and textured quads, uploaded afresh each frame.
    GpuMesh cloth;
    // Filled by SceneryTextureFor the first time a name is asked for, and kept until this object
    // goes.
    std::map<std::string, GLuint> textures;
    // One set of buffers for all the scenery's textured quads, refilled by DrawScenery.
    GLuint panelVao = 0, panelVbo = 0, panelIbo = 0;
    // Footballers, ball, shadows and markers.
    InstancedShapes shapes;
    // Summed when the geometry is built. The near stand, its crowd and the nets are not in it.
    std::size_t staticTriangles = 0;
    // The context went away first: the GL names are gone with it.
    bool abandoned = false;

    const engine::GLFunctions& gl = engine::GL();

    // Zeroing the names matters as much as deleting them: UploadTexMesh takes a zero vao as the
    // sign to create everything again.
    void ReleaseTexMesh(GLuint& vao, GLuint& vbo, GLuint& ibo) {
        if (vao) gl.DeleteVertexArrays(1, &vao);
        if (vbo) gl.DeleteBuffers(1, &vbo);
        if (ibo) gl.DeleteBuffers(1, &ibo);
        vao = vbo = ibo = 0;
    }
    void ReleaseCrowd() {
        ReleaseTexMesh(crowdVao, crowdVbo, crowdIbo);
        crowdCount = 0;
        ReleaseTexMesh(nearCrowdVao, nearCrowdVbo, nearCrowdIbo);
        nearCrowdCount = 0;
    }

    // Textured triangles (position, uv, shade) into a vertex array of their own.
    GLsizei UploadTexMesh(const TexMeshData& data, GLuint& vao, GLuint& vbo, GLuint& ibo, GLenum usage) {
        // Empty data returns 0 and leaves any buffers as they were, old contents included. A
        // caller has to take the 0 as nothing to draw, as DrawScenery does, or release first, as
        // UploadCrowd does.
        if (data.empty()) return 0;
        // The first call creates the names and records the layout; later calls only refill, so a
        // mesh that changes every frame keeps its vertex array.
        if (!vao) {
            gl.GenVertexArrays(1, &vao);
            gl.BindVertexArray(vao);
            gl.GenBuffers(1, &vbo);
            gl.GenBuffers(1, &ibo);
            gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
            // Position takes bytes 0 to 11, the texture coordinates 12 to 19 and the shade starts
            // at 20. These offsets must follow TexVertex if its fields change.
            const auto stride = static_cast<GLsizei>(sizeof(TexVertex));
            gl.EnableVertexAttribArray(0);
            gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
            gl.EnableVertexAttribArray(1);
            gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
            gl.EnableVertexAttribArray(2);
            gl.VertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(20));
        } else {
            gl.BindVertexArray(vao);
            // The vertex array does not remember the GL_ARRAY_BUFFER binding, so without this line
            // BufferData would write into whichever buffer was bound last.
            gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
            gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        }
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(TexVertex)),
                      data.vertices.data(), usage);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                      data.indices.data(), usage);
        // Unbound here so that a later index buffer binding cannot replace the one stored in this
        // vertex array.
        gl.BindVertexArray(0);
        return static_cast<GLsizei>(data.indices.size());
    }

    void UploadCrowd(const TexMeshData& data, const TexMeshData& nearData) {
        // Released first because UploadTexMesh leaves names alone when given no data: a rebuild
        // without a crowd would otherwise keep the old vertex array alive.
        ReleaseCrowd();
        crowdCount = UploadTexMesh(data, crowdVao, crowdVbo, crowdIbo, GL_STATIC_DRAW);
        nearCrowdCount = UploadTexMesh(nearData, nearCrowdVao, nearCrowdVbo, nearCrowdIbo, GL_STATIC_DRAW);
    }

    // The caller owns the returned name. `repeat` applies along u only, v is always clamped;
    // `crisp` affects magnification only, so a picture seen from afar is still blended through its
    // mipmaps. Texture 0 is left bound on the active unit.
    GLuint UploadTexture(const Image& img, bool repeat, bool crisp) {
        GLuint t = 0;
        gl.GenTextures(1, &t);
        gl.BindTexture(GL_TEXTURE_2D, t);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
        // The minifying filter reads mipmaps, and a texture lacking them would count as incomplete
        // and sample as black.
        gl.GenerateMipmap(GL_TEXTURE_2D);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, crisp ? GL_NEAREST : GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.BindTexture(GL_TEXTURE_2D, 0);
        return t;
    }

    // Needs a current GL context. Locations are looked up once here, after the programs are built,
    // so that drawing does no lookups by name.
    explicit Gpu(const char* header) : shapes(header, InstancedShapes::Detail{}) {
        staticProgram = BuildProgram(header, kStaticVertexShader, kStaticFragmentShader, "pitch");
        paintProgram = BuildProgram(header, kPaintVertexShader, kPaintFragmentShader, "paint");
        crowdProgram = BuildProgram(header, kCrowdVertexShader, kCrowdFragmentShader, "crowd");
        cViewProj = gl.GetUniformLocation(crowdProgram, "uViewProj");
        cCamera = gl.GetUniformLocation(crowdProgram, "uCameraPosition");
        cHaze = gl.GetUniformLocation(crowdProgram, "uHaze");
        cTexture = gl.GetUniformLocation(crowdProgram, "uCrowd");
        // Repeating and crisp: coordinates beyond 1 along u wrap round, and close up the picture
        // keeps hard pixel edges.
        crowdTexture = UploadTexture(CrowdImage(kCrowdSeats, 20240917u), true, true);
        pViewProj = gl.GetUniformLocation(paintProgram, "uViewProj");
        pViewport = gl.GetUniformLocation(paintProgram, "uViewport");
        pMinPixels = gl.GetUniformLocation(paintProgram, "uMinPixels");
        sViewProj = gl.GetUniformLocation(staticProgram, "uViewProj");
        sSun = gl.GetUniformLocation(staticProgram, "uSunDirection");
        sSunColour = gl.GetUniformLocation(staticProgram, "uSunColour");
        sAmbient = gl.GetUniformLocation(staticProgram, "uAmbient");
        sCamera = gl.GetUniformLocation(staticProgram, "uCameraPosition");
        sHaze = gl.GetUniformLocation(staticProgram, "uHaze");
    }

    ~Gpu() {
        if (abandoned) {
            // The destructor of `shapes` runs after this body, so it has to be told here that its
            // GL names are gone too.
            shapes.Abandon();
            return;
        }
        for (GpuMesh* m : {&ground, &markings, &solids, &nets, &nearSolids, &cloth}) ReleaseMesh(*m);
        for (auto& [name, t] : textures) gl.DeleteTextures(1, &t);
        ReleaseTexMesh(panelVao, panelVbo, panelIbo);
        if (staticProgram) gl.DeleteProgram(staticProgram);
        if (paintProgram) gl.DeleteProgram(paintProgram);
        if (crowdProgram) gl.DeleteProgram(crowdProgram);
        if (crowdTexture) gl.DeleteTextures(1, &crowdTexture);
        ReleaseCrowd();
    }
};

// ---------------------------------------------------------------- name plates

// A Dear ImGui context of the renderer's own for the texts over the footballers (the
// widgets' context belongs to the UI system, which draws above this layer).
struct MatchRenderer::Overlay {
    ImGuiContext* context = nullptr;
    ImFont* font = nullptr;
    std::unique_ptr<engine::UIImGuiRenderer> renderer;
    unsigned fontTexture = 0;
    // Glyphs are baked into the atlas once at this size and scaled when drawn. DrawOverlay asks
    // for height / 42, so a window 1080 high shrinks them to about 26, and only above a height of
    // 1680 are they enlarged.
    static constexpr float kBakedSize = 40.0f;

    Overlay(const char* header, const std::string& fontPath) {
        std::error_code ec;
        std::string path = fontPath.empty() ? engine::AssetPath("fonts/DejaVuSans.ttf") : fontPath;
        // Second choice when the wanted file is not there. If this one is missing too, `font`
        // stays null and ImGui's built-in font is used below. The error_code overloads keep a
        // failed file query from throwing.
        if (!std::filesystem::is_regular_file(path, ec)) path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // Before ImGui sees it: a damaged font stops ImGui on an assertion.
        if (std::filesystem::is_regular_file(path, ec)) engine::CheckFontFile(path);
        // ImGui's current context is global, so the one found here is put back at the end;
        // otherwise the widgets' code would go on in this context.
        ImGuiContext* previous = ImGui::GetCurrentContext();
        context = ImGui::CreateContext();
        ImGui::SetCurrentContext(context);
        ImGuiIO& io = ImGui::GetIO();
        // Null names keep ImGui from reading or writing its settings and log files for this
        // context.
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // Tells ImGui that the renderer honours vertex offsets, so a draw list may go past the
        // 65,536 vertices that 16-bit indices can address.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        if (std::filesystem::is_regular_file(path, ec))
            font = io.Fonts->AddFontFromFileTTF(path.c_str(), kBakedSize, &cfg);
        if (!font) {
            engine::Log::Warning("name plates: cannot load the font " + path + "; using ImGui's own");
            font = io.Fonts->AddFontDefault();
        }
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Builds the atlas. The pixels stay the atlas's property and last only until ClearTexData,
        // so the texture has to be made before that call.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
        renderer = std::make_unique<engine::UIImGuiRenderer>(header);
        fontTexture = renderer->CreateAlphaTexture(pixels, w, h);
        // ImGui hands this value back with each draw command; it is simply the GL texture name
        // widened to the size of a pointer.
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture)));
        // The texture holds the pixels now, and the atlas is never built again.
        io.Fonts->ClearTexData();
        io.Fonts->ClearInputData();
        ImGui::SetCurrentContext(previous);
    }
    ~Overlay() {
        // The texture is destroyed through the renderer, so this has to come before the reset. A
        // fontTexture of 0 skips it, which is how ~MatchRenderer handles a context that went
        // first.
        if (renderer && fontTexture) renderer->DestroyTexture(fontTexture);
        renderer.reset();
        ImGuiContext* previous = ImGui::GetCurrentContext();
        ImGui::DestroyContext(context);
        // If this context was itself the current one it has just been destroyed, and setting it
        // back would leave ImGui with a dangling pointer.
        if (previous != context) ImGui::SetCurrentContext(previous);
    }
};

// ---------------------------------------------------------------- the renderer

MatchRenderer::MatchRenderer(engine::Window& window, RenderSettings s, int drawOrder)
    : settings(std::move(s)), window_(&window) {
    gpu_ = std::make_unique<Gpu>(window.ShaderHeader());
    // Kept so that the destructor can give the window its own background back.
    for (int i = 0; i < 4; ++i) previousClear_[i] = window.clearColor[i];
    window.clearColor[0] = kSky.r;
    window.clearColor[1] = kSky.g;
    window.clearColor[2] = kSky.b;
    window.clearColor[3] = 1.0f;
    // The lists are cleared and refilled each frame and keep their memory, so reserving once
    // spares the early frames repeated growth.
    for (auto& v : figures_.shapes) v.reserve(kInstanceCapacity);
    decals_.reserve(kInstanceCapacity);
    ball_.reserve(4);
    labels_.reserve(128);
    // A match moves every frame; without one nothing of ours shows, and once that has been
    // drawn (the match gone) there is nothing new.
    layerId_ = window.AddDrawLayer(
        drawOrder, [this](engine::Window& w) { Draw(w.width(), w.height()); },
        [this] { return Pitch::Instance() != nullptr || drewMatch_; });
}

MatchRenderer::~MatchRenderer() {
    // window_ may point at a window that no longer exists, so on this path it is compared and
    // never dereferenced.
    if (engine::Window::Current() != window_) {
        // The window (and its GL context) went first: nothing left to free on the GPU.
        if (gpu_) gpu_->abandoned = true;
        if (overlay_) {
            overlay_->renderer->Abandon();
            // With a zero name ~Overlay skips DestroyTexture. The members are destroyed after this
            // return, which is why they must be marked first.
            overlay_->fontTexture = 0;
        }
        return;
    }
    // The layer's callbacks capture `this`, so they have to go before anything they use.
    window_->RemoveDrawLayer(layerId_);
    for (int i = 0; i < 4; ++i) window_->clearColor[i] = previousClear_[i];
    // The two resets below delete GL objects, and that works only with this window's context
    // current.
    window_->MakeCurrent();
    overlay_.reset();
    gpu_.reset();
}

// Answers for the camera of the latest Draw. When it returns false, `screen` is not to be used.
bool MatchRenderer::WorldToScreen(const glm::vec3& world, glm::vec2& screen) const {
    return camera_.WorldToScreen(world, screen);
}

void MatchRenderer::UpdateCamera(int width, int height) {
    // A window narrower than 16:9 widens the camera's field (see CameraView.h), so that a
    // phone held upright still sees the play across.
    const ViewingCamera cam = FindViewingCamera(settings.fieldOfView);
    camera_ = MakeCameraView(cam.world, cam.fieldOfView, width, height, settings.nearPlane, settings.farPlane);
}

// Runs every frame, but beyond gathering its key it does work only when the pitch, a goal, the
// ground's material or the presence of scene boards has changed.
void MatchRenderer::EnsureStaticGeometry() {
    const Pitch* pitch = Pitch::Instance();
    const Goal* goals[2] = {nullptr, nullptr};
    if (pitch) {
        if (pitch->_homeTeam) goals[0] = pitch->_homeTeam->Goal();
        if (pitch->_awayTeam) goals[1] = pitch->_awayTeam->Goal();
    }
    // The unequal weights make the key tell the goals apart. With home at z = -52.5 and away at
    // 52.5 the sum is -52.5 + 157.5 = 105, and with the ends swapped it is -105; equal weights
    // would give 0 both times and miss the swap.
    glm::vec3 key(0.0f);
    for (const Goal* g : goals)
        if (g) key += G(g->transform().position()) * (g == goals[0] ? 1.0f : 3.0f);
    // The ground's material and whether the scene has boards of its own decide the rest.
    const bool sceneBoards = scenery_.panels.count("adverts") != 0;
    std::string groundKey = sceneBoards ? "boards|" : "|";
    if (scenery_.ground) {
        const engine::MaterialColor& c = scenery_.ground->color;
        groundKey += scenery_.ground->mainTexture + "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                     std::to_string(c.b);
    }
    // All four parts must match. The pitch is compared by address only and is not read through
    // here.
    if (built_ && pitch == builtFor_ && key == builtGoalKey_ && groundKey == builtGroundKey_) return;
    builtFor_ = pitch;
    builtGoalKey_ = key;
    builtGroundKey_ = groundKey;
    built_ = true;

    PitchLayout layout;
    layout.width = settings.pitchWidth;
    if (scenery_.ground) {
        if (scenery_.ground->mainTexture == "grass-checks") layout.mowing = PitchLayout::Mowing::Checks;
        const engine::MaterialColor& c = scenery_.ground->color;
        layout.grassTint = {c.r, c.g, c.b};
    }
    std::vector<GoalFrameLayout> frames;
    if (goals[0] && goals[1]) {
        const glm::vec3 a = G(goals[0]->transform().position()), b = G(goals[1]->transform().position());
        layout.centre = (a + b) * 0.5f;
        layout.centre.y = 0.0f;
        // The pitch is taken to run along z, so only that distance counts: goals at -52.5 and 52.5
        // give a length of 105 and a centre at 0.
        layout.length = std::fabs(b.z - a.z);
    }
    // A centre spot in the scene overrides the midpoint between the goals, but only in x and z, so
    // the height stays as set before.
    if (pitch && pitch->CenterSpot) {
        layout.centre.x = pitch->CenterSpot->position().x;
        layout.centre.z = pitch->CenterSpot->position().z;
    }
    for (const Goal* g : goals) {
        if (!g) continue;
        GoalFrameLayout f;
        const GoalMouth& mouth = g->_goalMouth;
        // The scene's own corner points are used only when all four are there. Otherwise a
        // standard goal is assumed about the goal's root: 3.66 to each side makes 7.32 wide, and
        // 2.44 high.
        if (mouth._pointBottomLeft && mouth._pointBottomRight && mouth._pointTopLeft && mouth._pointTopRight) {
            f.bottomLeft = G(mouth._pointBottomLeft->position());
            f.bottomRight = G(mouth._pointBottomRight->position());
            f.topLeft = G(mouth._pointTopLeft->position());
            f.topRight = G(mouth._pointTopRight->position());
        } else {
            const glm::mat4 m = RootMatrix(g->transform());
            f.bottomLeft = glm::vec3(m * glm::vec4(-3.66f, 0, 0, 1));
            f.bottomRight = glm::vec3(m * glm::vec4(3.66f, 0, 0, 1));
            f.topLeft = glm::vec3(m * glm::vec4(-3.66f, 2.44f, 0, 1));
            f.topRight = glm::vec3(m * glm::vec4(3.66f, 2.44f, 0, 1));
        }
        // The goal's forward axis is taken to point at the field.
        f.intoPitch = G(g->transform().forward());
        // The back of the net where the goal's frame has one.
        if (const engine::Transform* backNet = g->transform().Find("Frame/BackNet"))
            f.netDepth = std::max(0.5f, std::fabs(backNet->localPosition().z));
        frames.push_back(f);
    }
    // The broadcast camera's side, whichever camera draws this frame.
    float broadcastX = camera_.position.x;
    if (const CameraController* controller = CameraController::Instance()) broadcastX = controller->Position().x;
    // +1 when the broadcast camera stands at or beyond the centre in x, -1 on the other side. It
    // tells the builder which stand to put into the separate near meshes.
    const float nearSide = broadcastX >= layout.centre.x ? 1.0f : -1.0f;
    const StaticGeometry geo = BuildStaticGeometry(layout, frames, nearSide, settings.drawStands, !sceneBoards);
    // Each upload releases what its mesh held before, so a rebuild does not pile up buffers, and a
    // part that comes out empty is skipped when drawn.
    UploadMesh(gpu_->ground, geo.ground);
    UploadMesh(gpu_->markings, geo.markings);
    UploadMesh(gpu_->solids, geo.solids);
    UploadMesh(gpu_->nearSolids, geo.nearSolids);
    UploadLines(gpu_->nets, geo.nets);
    gpu_->UploadCrowd(geo.crowd, geo.nearCrowd);
    nearStandFrontX_ = geo.nearStandFrontX;
    nearSideX_ = geo.nearSideX;
    gpu_->staticTriangles = geo.ground.triangleCount() + geo.markings.triangleCount() + geo.solids.triangleCount() +
                            geo.crowd.triangleCount();
}

void MatchRenderer::AddDecal(Pattern pattern, const glm::vec3& centre, const glm::vec3& forward, float width,
                             float length, const Rgb& colour, float alpha) {
    // A full list drops the new decal silently. Scenery is gathered first, so footballers' and
    // ball's decals are the ones that lose out.
    if (decals_.size() >= kInstanceCapacity) return;
    glm::vec3 z(forward.x, 0.0f, forward.z);
    const float len = glm::length(z);
    // Only the heading on the ground counts. A direction pointing almost straight up or down has
    // none, and dividing by its length would give garbage, so +z stands in.
    z = len > 1e-5f ? z / len : glm::vec3(0, 0, 1);
    // Up cross z completes a right-handed set: for z = (0, 0, 1) it gives x = (1, 0, 0). Width
    // then stretches x and length stretches z.
    const glm::vec3 x = glm::cross(glm::vec3(0, 1, 0), z);
    Instance d;
    d.model[0] = glm::vec4(x * width, 0.0f);
    d.model[1] = glm::vec4(0, 1, 0, 0);
    d.model[2] = glm::vec4(z * length, 0.0f);
    d.model[3] = glm::vec4(centre.x, centre.y, centre.z, 1.0f);
    d.colourA = {colour.r, colour.g, colour.b, 1.0f};
    d.colourB = d.colourA;
    // The first component picks the pattern and the third carries the opacity; the pattern travels
    // as a float because instance attributes are float vectors.
    d.params = {static_cast<float>(pattern), 0.0f, alpha, 0.0f};
    decals_.push_back(d);
}

void MatchRenderer::GatherSceneryOfMatch() {
    // Cleared before the early return, so that without a pitch no scenery of an earlier match is
    // left over.
    scenery_.Clear();
    const Pitch* pitch = Pitch::Instance();
    if (!pitch) return;
    // Takes figures_ and decals_ as well, so Draw must have emptied both and set the camera before
    // this runs.
    GatherScenery(pitch->gameObject().scene(), engine::Time::time(), camera_.position, figures_, decals_, scenery_);
    stats_.sceneryFigures = scenery_.figures;
}

unsigned MatchRenderer::SceneryTextureFor(const std::string& name) {
    auto it = gpu_->textures.find(name);
    if (it != gpu_->textures.end()) return it->second;
    // The result is cached even for an unknown name, so the warning appears once per name and not
    // every frame.
    if (!IsSceneryTexture(name)) engine::Log::Warning("scenery: no picture named '" + name + "'; drawn white");
    const GLuint t = gpu_->UploadTexture(SceneryTexture(name), true, false);
    gpu_->textures.emplace(name, t);
    return t;
}

// Only switches programs: the camera, light and haze uniforms were set earlier in the same Draw,
// and they stay with each program.
void MatchRenderer::DrawScenery() {
    const engine::GLFunctions& gl = engine::GL();
    if (!scenery_.cloth.empty()) {
        gl.UseProgram(gpu_->staticProgram);
        RefillMesh(gpu_->cloth, scenery_.cloth);
        stats_.drawCalls += DrawMesh(gpu_->cloth);
    }
    if (scenery_.panels.empty()) return;
    // All the pictures' quads in one upload, drawn a texture's range at a time: refilling
    // one buffer between draws would make the driver wait for the draw before.
    TexMeshData& all = panelUpload_;
    // clear() keeps the capacity, so panelUpload_ stops allocating once it has seen the largest
    // frame.
    all.vertices.clear();
    all.indices.clear();
    // Both numbers count indices, not bytes; the draw below turns `first` into a byte offset.
    struct Range {
        GLuint texture;
        std::size_t first, count;
    };
    std::vector<Range> ranges;
    for (const auto& [name, mesh] : scenery_.panels) {
        // Each picture's indices start from 0 and must be moved past the vertices already
        // collected: after a first picture with 4 vertices, 0, 1, 2 become 4, 5, 6.
        const auto base = static_cast<std::uint32_t>(all.vertices.size());
        // The texture is fetched here, ahead of the draws, because a first use uploads it and
        // changes the texture binding.
        ranges.push_back({SceneryTextureFor(name), all.indices.size(), mesh.indices.size()});
        all.vertices.insert(all.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (std::uint32_t i : mesh.indices) all.indices.push_back(base + i);
        // Two triangles count as one panel.
        stats_.panels += static_cast<int>(mesh.triangleCount() / 2);
    }
    if (!gpu_->UploadTexMesh(all, gpu_->panelVao, gpu_->panelVbo, gpu_->panelIbo, GL_STREAM_DRAW)) return;
    gl.UseProgram(gpu_->crowdProgram);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindVertexArray(gpu_->panelVao);
    for (const Range& r : ranges) {
        gl.BindTexture(GL_TEXTURE_2D, r.texture);
        // With a buffer bound the pointer argument is a byte offset into it: a range starting at
        // index 6 begins at byte 24.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(r.first * sizeof(std::uint32_t)));
        CountTriangles(r.count / 3);
        ++stats_.drawCalls;
    }
    gl.BindTexture(GL_TEXTURE_2D, 0);
}

void MatchRenderer::GatherFootballers() {
    const Pitch* pitch = Pitch::Instance();
    if (!pitch) return;
    // The walk-out's set shows its own teams; the match's stand at their places meanwhile.
    if (scenery_.hidesMatchFootballers) return;
    const Team* teams[2] = {pitch->_homeTeam, pitch->_awayTeam};
    // Side 0 is home and side 1 is away; the default kit and the footballer's individual look both
    // depend on it.
    for (int side = 0; side < 2; ++side) {
        const Team* team = teams[side];
        if (!team || !team->RootPlayers() || !team->gameObject().activeInHierarchy()) continue;
        const engine::Transform& root = *team->RootPlayers();
        for (int i = 0; i < root.childCount(); ++i) {
            engine::GameObject& object = root.GetChild(i)->gameObject();
            if (!object.activeInHierarchy() || object.IsDestroyed()) continue;
            Player* player = object.GetComponent<Player>();
            const engine::Animator* animator = player ? player->Animator() : nullptr;
            // Objects without a Player, or whose Player has no animator, may still carry one
            // themselves.
            if (!animator) animator = object.GetComponent<engine::Animator>();

            // Once a kit is assigned its goalkeeper flag decides. Before that the player's
            // position does, and for an object with no Player the first child under the team's
            // root counts as the keeper.
            const bool keeper =
                player ? (player->_kit ? player->_wearsGoalKeeperKit : player->PlayerType() == PlayerTypes::Goalkeeper)
                       : i == 0;
            // Stands only until the team's kit is known; the next lines replace it as a whole.
            KitLook kit = DefaultKit(side == 0, keeper);
            if (player && player->Kit())
                kit = keeper ? player->Kit()->GoalKeeperKit() : player->Kit()->InFieldPlayerKit();
            const std::string& who = player && !player->PlayerName().empty() ? player->PlayerName() : object.name();
            // Hashing the name gives a footballer the same look in every frame of a run without
            // storing anything. The away side flips some bits, so namesakes in opposite teams get
            // different numbers; for the home side the product is 0 and changes nothing.
            const auto person = static_cast<std::uint32_t>(std::hash<std::string>{}(who) ^ (side * 0x9e3779b9u));
            FigureLook look = LookFor(kit, keeper, person);
            // The scene's gloves object says whether this footballer wears them.
            if (player && player->_glovesMesh && !player->_glovesMesh->activeInHierarchy()) look.gloves = look.skin;

            // Without an animator the figure is still drawn, in the neutral pose and with default
            // IK.
            const BodyPose pose = animator ? PoseFromAnimator(*animator) : NeutralPose();
            const FigureIK ik = animator ? IKFromAnimator(*animator) : FigureIK{};
            // The model may sit on a child of the footballer's object.
            const engine::Transform& body = player && player->_modelRoot ? *player->_modelRoot : object.transform();
            const glm::mat4 rootMatrix = RootMatrix(body);
            const FigureJoints joints = PoseFigure(pose, rootMatrix, ik);
            AddFigure(joints, look, figures_);
            ++stats_.footballers;

            // A soft shadow under the body, stretched when it lies on the ground.
            const glm::vec3 ground(joints.pelvis.x, 0.004f, joints.pelvis.z);
            const glm::vec3 headGround(joints.headCentre.x, 0.0f, joints.headCentre.z);
            glm::vec3 along = headGround - glm::vec3(ground.x, 0.0f, ground.z);
            const float spread = glm::length(along);
            const glm::vec3 facing = G(object.transform().forward());
            // `spread` is how far the head lies from the pelvis on the ground. Upright it is near
            // 0 and its direction is mostly noise, so up to 0.2 the body's facing is used. With
            // the head 0.8 away the shadow is 1 + 0.8 * 1.3 = 2.04 long and its centre moves 0.24
            // towards the head.
            AddDecal(Pattern::Blob, ground + along * 0.3f, spread > 0.2f ? along : facing, 1.0f, 1.0f + spread * 1.3f,
                     Rgb{0.02f, 0.05f, 0.02f}, 0.5f);

            if (player && settings.drawInfoWidgets) AddInfoWidgets(*player, joints, facing);
        }
    }
}

// Turns one player's marks into decals at once, but texts and chevrons only into labels_ and
// userMarks_: these need screen positions and are placed later by DrawOverlay.
void MatchRenderer::AddInfoWidgets(const Player& player, const FigureJoints& joints, const glm::vec3& facing) {
    const FootballerMarks marks = MarksOf(player);
    const glm::vec3 at = G(player.transform().position());
    const glm::vec3 feet(at.x, 0.006f, at.z);
    if (marks.user) {
        // Two rings, wider than the holder's single one, so that even where the chevron is
        // out of sight the feet say whose footballer this is.
        AddDecal(Pattern::Ring, feet, facing, 2.3f, 2.3f, kUserMarkerColour, 0.95f);
        AddDecal(Pattern::Ring, feet, facing, 1.35f, 1.35f, kUserMarkerColour, 0.95f);
        // A decal's width is its full diameter, so half of the outer ring's 2.3 is its radius.
        // UserChevrons uses it to keep plates off the rings; change the two together.
        userMarks_.push_back({joints.headCentre + glm::vec3(0.0f, 0.3f, 0.0f), feet, 2.3f * 0.5f});
        ++stats_.userMarkers;
    }
    if (marks.control) AddDecal(Pattern::Ring, feet, facing, 1.5f, 1.5f, kControlRingColour, 0.95f);
    if (marks.direction) {
        const glm::vec3 dir = G(player._playerDirectionInfoWidget.Root->transform().forward());
        glm::vec3 flat(dir.x, 0.0f, dir.z);
        // An arrow pointing straight up or down has no heading on the ground, and normalising a
        // zero vector would give NaN.
        if (glm::length(flat) > 1e-4f) {
            flat = glm::normalize(flat);
            // Ahead of the user's outer ring when it is there, so the arrow stays readable.
            const float reach = marks.user ? 1.75f : 1.45f;
            AddDecal(Pattern::Arrow, feet + flat * reach, flat, 0.75f, 1.3f, Rgb{1.0f, 1.0f, 1.0f}, 0.85f);
        }
    }
    const glm::vec3 overHead = joints.headCentre + glm::vec3(0.0f, 0.42f, 0.0f);
    // Index of the mark pushed just above, or -1 for everyone else. PlaceLabels uses it to find
    // the matching chevron.
    const int userMark = marks.user ? static_cast<int>(userMarks_.size()) - 1 : -1;
    // A null text marks the label as a health meter, and its fill is held within 0 to 1 for the
    // bar's width and colour.
    if (marks.health)
        labels_.push_back({overHead + glm::vec3(0.0f, 0.25f, 0.0f), nullptr,
                           std::clamp(player._playerHealthInfoWidget.FillAmount(), 0.0f, 1.0f), userMark});
    // Keeps a pointer to the widget's own string, which has to stay alive until this frame's
    // overlay is drawn. The fill of -1 is a filler that no text label reads.
    if (marks.name) labels_.push_back({overHead, &player._playerNameInfoWidget.DisplayName(), -1.0f, userMark});
}

void MatchRenderer::GatherBall() {
    Ball* ball = Ball::Instance();
    if (!ball || !ball->gameObject().activeInHierarchy()) return;
    // Used only when the ball has no sphere collider to take the radius from.
    float radius = 0.11f;
    if (const auto* sphere = ball->SphereCollider ? ball->SphereCollider : ball->GetComponent<engine::SphereCollider>())
        radius = sphere->radius;
    glm::mat4 model(1.0f);
    glm::vec3 centre;
    if (ball->BallModel) {
        model = RootMatrix(ball->BallModel->transform());
        centre = glm::vec3(model[3]);
    } else {
        // With no model, the ball's position is taken as the point it rests on, so the centre lies
        // one radius higher and replaces the matrix's translation.
        centre = G(ball->Position()) + glm::vec3(0.0f, radius, 0.0f);
        model = RootMatrix(ball->transform());
        model[3] = glm::vec4(centre, 1.0f);
    }
    float d = radius * 2.0f;
    // From the broadcast camera the ball is a few pixels across: keep it big enough to
    // follow (close up it is drawn at its true size).
    const glm::vec4 clip = camera_.viewProjection * glm::vec4(centre, 1.0f);
    // w grows with the distance in front of the camera; at or behind it the division below would
    // make no sense.
    if (clip.w > 1e-3f) {
        // Diameter on screen. For d = 0.22, a projection term of 2, height 1080 and w = 60 this is
        // 3.96 pixels. The minimum is 1080 / 140 = 7.7, so d grows 1.95 times to about 0.43. At w
        // = 120 the ratio would be 3.9, but growth stops at 2, giving 0.44.
        const float pixels = d * camera_.projection[1][1] * 0.5f * static_cast<float>(camera_.height) / clip.w;
        const float minPixels = std::max(4.0f, static_cast<float>(camera_.height) / 140.0f);
        if (pixels > 1e-3f && pixels < minPixels) d *= std::min(minPixels / pixels, 2.0f);
    }
    Instance b;
    // Scaling on the right acts in the ball's own space, so its position and spin stay as they
    // were.
    b.model = model * glm::scale(glm::mat4(1.0f), glm::vec3(d));
    b.colourA = {0.97f, 0.97f, 0.97f, 1.0f};
    b.colourB = {0.08f, 0.09f, 0.14f, 1.0f};
    b.params = {static_cast<float>(Pattern::Ball), 0.0f, 1.0f, 0.0f};
    ball_.push_back(b);
    // The shadow stays on the ground, so a ball in the air shows its height.
    const float height = std::max(0.0f, centre.y - radius);
    // At height 6 the fade is 0.5, for an opacity of 0.325, and the blob is 1.96 times the ball's
    // drawn width. From 10.2 upwards the fade stays at 0.15, so the shadow never vanishes.
    const float fade = std::clamp(1.0f - height / 12.0f, 0.15f, 1.0f);
    AddDecal(Pattern::Blob, glm::vec3(centre.x, 0.005f, centre.z), glm::vec3(0, 0, 1), d * (1.6f + height * 0.06f),
             d * (1.6f + height * 0.06f), Rgb{0.0f, 0.03f, 0.0f}, 0.65f * fade);
}

void MatchRenderer::Draw(int width, int height) {
    const auto started = std::chrono::steady_clock::now();
    const engine::GLFunctions& gl = engine::GL();
    stats_ = RenderStats{};
    // The total is shared and never reset, so this reading is subtracted at the end to get the
    // frame's own triangles.
    const std::size_t trianglesBefore = TrianglesSubmitted();
    figures_.Clear();
    decals_.clear();
    ball_.clear();
    labels_.clear();
    userMarks_.clear();

    UpdateCamera(width, height);
    // The layer's test looks at this flag too: when the match goes, it is still true from the last
    // frame, which brings one more Draw, and that one clears it here.
    drewMatch_ = Pitch::Instance() != nullptr;
    if (!Pitch::Instance()) {
        stats_.cpuMilliseconds = 0.0;
        return;  // no match scene: nothing of ours to show
    }
    GatherSceneryOfMatch();
    EnsureStaticGeometry();
    GatherFootballers();
    GatherBall();
    // The near stand only for a camera in front of it.
    drawNearStand_ = settings.drawStands && (camera_.position.x - nearStandFrontX_) * nearSideX_ < -0.5f;

    gl.Viewport(0, 0, width, height);
    // With culling off both sides of each triangle are drawn, and the winding set next affects
    // only what a shader sees as front-facing.
    gl.Disable(GL_CULL_FACE);
    // Meshes are wound counter-clockwise seen from outside; the view's z flip mirrors that.
    gl.FrontFace(GL_CW);
    gl.Disable(GL_BLEND);
    const glm::vec3 sun = SunDirection(), sunColour = SunColour(), sky = SkyLight();

    // Ground-level layers go down in order (grass, paint, shadows and markers) with no depth
    // test at all: nothing of the ground can hide anything above it, and everything above
    // it is drawn later with the depth test on.
    gl.Disable(GL_DEPTH_TEST);
    gl.DepthMask(GL_FALSE);
    gl.UseProgram(gpu_->staticProgram);
    // Uniforms stay with the program, so solids, cloth and nets later in this frame only need to
    // make it current again.
    gl.UniformMatrix4fv(gpu_->sViewProj, 1, GL_FALSE, glm::value_ptr(camera_.viewProjection));
    gl.Uniform3fv(gpu_->sSun, 1, glm::value_ptr(sun));
    gl.Uniform3fv(gpu_->sSunColour, 1, glm::value_ptr(sunColour));
    gl.Uniform3fv(gpu_->sAmbient, 1, glm::value_ptr(sky));
    gl.Uniform3fv(gpu_->sCamera, 1, glm::value_ptr(camera_.position));
    gl.Uniform4f(gpu_->sHaze, kSky.r, kSky.g, kSky.b, 70.0f);
    stats_.drawCalls += DrawMesh(gpu_->ground);

    gl.Enable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where the colour factors would give 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.UseProgram(gpu_->paintProgram);
    gl.UniformMatrix4fv(gpu_->pViewProj, 1, GL_FALSE, glm::value_ptr(camera_.viewProjection));
    gl.Uniform2f(gpu_->pViewport, static_cast<float>(width), static_cast<float>(height));
    gl.Uniform1f(gpu_->pMinPixels, 1.25f);
    stats_.drawCalls += DrawMesh(gpu_->markings);

    // The fill colour is left at its default of zero, so the fill light adds nothing here.
    ShapeLighting lighting;
    lighting.sunDirection = sun;
    lighting.sunColour = sunColour;
    lighting.ambient = sky;
    gpu_->shapes.Use(camera_.viewProjection, lighting);
    // Instances blend in list order: the scenery's decals lie lowest, then the footballers'
    // shadows and rings, and the ball's shadow on top.
    stats_.drawCalls += gpu_->shapes.Draw(InstancedShapes::Quad, decals_);
    gl.Disable(GL_BLEND);

    // Everything standing on the ground.
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    gl.DepthMask(GL_TRUE);
    gl.UseProgram(gpu_->crowdProgram);
    gl.UniformMatrix4fv(gpu_->cViewProj, 1, GL_FALSE, glm::value_ptr(camera_.viewProjection));
    gl.Uniform3fv(gpu_->cCamera, 1, glm::value_ptr(camera_.position));
    gl.Uniform4f(gpu_->cHaze, kSky.r, kSky.g, kSky.b, 70.0f);
    // A sampler takes the number of a texture unit, not a texture's name; 0 goes with the
    // GL_TEXTURE0 made active next.
    gl.Uniform1i(gpu_->cTexture, 0);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, gpu_->crowdTexture);
    if (gpu_->crowdVao) {
        gl.BindVertexArray(gpu_->crowdVao);
        gl.DrawElements(GL_TRIANGLES, gpu_->crowdCount, GL_UNSIGNED_INT, nullptr);
        CountTriangles(static_cast<std::size_t>(gpu_->crowdCount) / 3);
        ++stats_.drawCalls;
    }
    // The near crowd has to follow the same test as nearSolids below, or people would sit in the
    // air or a stand would be empty.
    if (drawNearStand_ && gpu_->nearCrowdVao) {
        gl.BindVertexArray(gpu_->nearCrowdVao);
        gl.DrawElements(GL_TRIANGLES, gpu_->nearCrowdCount, GL_UNSIGNED_INT, nullptr);
        CountTriangles(static_cast<std::size_t>(gpu_->nearCrowdCount) / 3);
        ++stats_.drawCalls;
    }
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.UseProgram(gpu_->staticProgram);
    stats_.drawCalls += DrawMesh(gpu_->solids);
    if (drawNearStand_) stats_.drawCalls += DrawMesh(gpu_->nearSolids);
    DrawScenery();

    // Other programs have been current since the decals were drawn, so the instancing program must
    // be made current again.
    gpu_->shapes.Use(camera_.viewProjection, lighting);
    stats_.drawCalls += gpu_->shapes.DrawFigures(figures_);
    stats_.drawCalls += gpu_->shapes.Draw(InstancedShapes::BallSphere, ball_);

    // The nets last, so that what is inside them shows through the mesh.
    gl.UseProgram(gpu_->staticProgram);
    // Nets are still hidden by what stands in front of them but leave no depth of their own.
    gl.DepthMask(GL_FALSE);
    stats_.drawCalls += DrawMesh(gpu_->nets, true);
    // Must be switched back on: the depth mask also governs clearing, so the next clear would
    // otherwise leave the depth buffer untouched.
    gl.DepthMask(GL_TRUE);

    // Leaves no vertex array or program bound, the depth test off and the usual winding for
    // whatever is drawn after this layer.
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    gl.Disable(GL_DEPTH_TEST);
    gl.FrontFace(GL_CCW);

    stats_.staticTriangles = gpu_->staticTriangles;
    stats_.instances = figures_.Count() + decals_.size() + ball_.size();
    if (!labels_.empty() || !userMarks_.empty()) DrawOverlay(width, height);
    // Read after the overlay so that its triangles are included.
    stats_.triangles = TrianglesSubmitted() - trianglesBefore;
    // Time spent on this thread only; the GPU may still be working through the commands.
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

namespace {

ImU32 Colour32(const Rgb& c, float alpha = 1.0f) {
    // The clamp keeps each value within one byte, since a larger one would spill into its
    // neighbour in the packed colour. Halves round up: 0.5 becomes 127.5 and then 128.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(alpha));
}

// A downward arrowhead with its tip at the bottom centre of `r`, notched at the top so it
// reads as pointing even when it is a dozen pixels wide, outlined dark against the crowd.
void DrawChevron(ImDrawList& dl, const ScreenRect& r, const Rgb& colour) {
    const float cx = (r.left + r.right) * 0.5f;
    const ImVec2 tip(cx, r.bottom), left(r.left, r.top), right(r.right, r.top);
    const ImVec2 notch(cx, r.top + r.height() * 0.38f);
    const ImVec2 outline[4] = {left, notch, right, tip};
    // Drawn before the fill, which then covers the inner half of the 3.5 pixel line.
    dl.AddPolyline(outline, 4, IM_COL32(8, 14, 28, 235), ImDrawFlags_Closed, 3.5f);
    // Filled as two triangles; their soft edges would leave a seam down the middle, and the
    // outline already smooths the outer ones.
    const ImDrawListFlags flags = dl.Flags;
    dl.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    dl.AddTriangleFilled(left, notch, tip, Colour32(colour));
    dl.AddTriangleFilled(notch, right, tip, Colour32(colour));
    dl.Flags = flags;
}

}  // namespace

// The result runs parallel to userMarks_, with an empty entry where the head cannot be projected,
// so a label's userMark indexes it directly. For each chevron shown, a rectangle is added to
// keepOut for PlaceLabels.
std::vector<std::optional<ScreenRect>> MatchRenderer::UserChevrons(float chevronWidth,
                                                                   std::vector<ScreenRect>& keepOut) const {
    const float chevronHeight = chevronWidth * 0.85f;
    std::vector<std::optional<ScreenRect>> chevrons(userMarks_.size());
    for (std::size_t m = 0; m < userMarks_.size(); ++m) {
        const UserMark& mark = userMarks_[m];
        glm::vec2 head;
        if (!WorldToScreen(mark.headTop, head)) continue;
        // Screen y grows downwards, so the chevron's tip is 5 pixels above the head. A head at
        // (500, 300) and a width of 40 give x from 480 to 520 and y from 261 to 295.
        const ScreenRect chevron{head.x - chevronWidth * 0.5f, head.y - 5.0f - chevronHeight,
                                 head.x + chevronWidth * 0.5f, head.y - 5.0f};
        chevrons[m] = chevron;
        // The chevron, the footballer under it and the rings around its feet.
        ScreenRect column{chevron.left - 2.0f, chevron.top - 2.0f, chevron.right + 2.0f, chevron.bottom};
        // The outer ring is bounded by its four axis points, projected and joined to the
        // rectangle; a point that does not project is left out.
        for (const glm::vec3& d : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
            glm::vec2 p;
            if (!WorldToScreen(mark.feet + d * mark.ringRadius, p)) continue;
            column = column.United({p.x - 1.0f, p.y - 1.0f, p.x + 1.0f, p.y + 1.0f});
        }
        keepOut.push_back(column);
    }
    return chevrons;
}

// Takes keepOut by value because it adds rectangles of its own while placing. Returns just the
// labels that found a place; they point into labels_, which must not change until they are drawn.
std::vector<MatchRenderer::PlacedLabel> MatchRenderer::PlaceLabels(
    float textSize, const std::vector<std::optional<ScreenRect>>& chevrons, std::vector<ScreenRect> keepOut) const {
    // Where each plate and meter would like to be: over its footballer's head, the human's
    // own over its chevron.
    struct Wanted {
        const Label* label;
        ScreenRect rect;
        float anchorY;
    };
    std::vector<Wanted> users, others;
    // The 4 pixels match the 2 above and 2 below that a name plate gets further down.
    const float plateHeight = overlay_->font->CalcTextSizeA(textSize, 1e6f, 0.0f, "Ag").y + 4.0f;
    for (const Label& label : labels_) {
        glm::vec2 p;
        if (!WorldToScreen(label.world, p)) continue;
        const ScreenRect* chevron = label.userMark >= 0 && chevrons[static_cast<std::size_t>(label.userMark)]
                                        ? &*chevrons[static_cast<std::size_t>(label.userMark)]
                                        : nullptr;
        // Takes the higher of the two positions on screen, so the label clears the chevron even
        // when the footballer is far away and the head offset shrinks to a few pixels.
        if (chevron) p.y = std::min(p.y, chevron->top - 5.0f);
        ScreenRect r;
        if (label.text) {
            const ImVec2 size = overlay_->font->CalcTextSizeA(textSize, 1e6f, 0.0f, label.text->c_str());
            // Padding of 5 at the sides and 2 above and below; DrawOverlay starts the text at the
            // same 5 and 2.
            r = {p.x - size.x * 0.5f - 5.0f, p.y - size.y - 2.0f, p.x + size.x * 0.5f + 5.0f, p.y + 2.0f};
        } else {
            // A text size of 20 gives a bar of 44 by 5.6, and 47 by 8.6 with its frame.
            const float w = textSize * 2.2f, h = std::max(3.0f, textSize * 0.28f);
            // The frame around the bar is part of what must stay clear.
            r = {p.x - w * 0.5f - 1.5f, p.y - h - 1.5f, p.x + w * 0.5f + 1.5f, p.y + 1.5f};
        }
        (chevron ? users : others).push_back({&label, r, p.y});
    }

    PlateLayout layout;
    layout.gap = 2.0f;
    layout.maxShift = textSize * 4.0f;
    layout.bounds = {0.0f, 0.0f, static_cast<float>(camera_.width), static_cast<float>(camera_.height)};
    std::vector<PlacedLabel> placed;
    // Captures keepOut by reference, so the second call sees the rectangles added after the first.
    // An empty result means no room was found, and that label is not drawn this frame.
    auto place = [&](const std::vector<Wanted>& wanted) {
        std::vector<ScreenRect> rects;
        for (const Wanted& w : wanted) rects.push_back(w.rect);
        const std::vector<std::optional<ScreenRect>> at = LayOutPlates(rects, keepOut, layout);
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (at[i]) placed.push_back({wanted[i].label, *at[i]});
    };
    // The human's own plate first, over its chevron.
    place(users);
    // The place over each chevron is the human's plate's, shown or not: another plate
    // there would read as the name of the human's footballer. Nearer footballers' plates
    // are placed before those of footballers farther off.
    for (const PlacedLabel& pl : placed) keepOut.push_back(pl.rect);
    for (const auto& c : chevrons)
        if (c) {
            // Reserves a strip six text sizes wide, 120 pixels at size 20, from the chevron's top
            // up by one plate and 4 pixels.
            const float cx = (c->left + c->right) * 0.5f, half = textSize * 3.0f;
            keepOut.push_back({cx - half, c->top - 4.0f - plateHeight, cx + half, c->top});
        }
    // A lower anchor on screen is taken as nearer to the camera. The stable sort keeps the
    // gathering order for equal heights, so such plates do not trade places from frame to frame.
    std::stable_sort(others.begin(), others.end(),
                     [](const Wanted& a, const Wanted& b) { return a.anchorY > b.anchorY; });
    place(others);
    return placed;
}

void MatchRenderer::DrawOverlay(int width, int height) {
    // Created the first time a label or mark needs it, so a match without any never loads the
    // font.
    if (!overlay_) overlay_ = std::make_unique<Overlay>(window_->ShaderHeader(), settings.fontPath);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(overlay_->context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui wants a positive time step; nothing drawn here animates, so a fixed one will do.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    // The background list takes shapes directly, without opening an ImGui window.
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    // Sized for a phone held sideways: readable, yet small against the pitch.
    const float textSize = std::max(13.0f, static_cast<float>(height) / 42.0f);

    const float chevronWidth = std::max(16.0f, static_cast<float>(height) / 26.0f);
    std::vector<ScreenRect> keepOut;
    // Has to run before PlaceLabels, which needs both the chevrons and the rectangles it adds to
    // keepOut.
    const std::vector<std::optional<ScreenRect>> chevrons = UserChevrons(chevronWidth, keepOut);
    const std::vector<PlacedLabel> placed = PlaceLabels(textSize, chevrons, keepOut);

    for (const PlacedLabel& pl : placed) {
        const Label& label = *pl.label;
        const ScreenRect& r = pl.rect;
        ++stats_.labels;
        if (label.text) {
            dl.AddRectFilled(ImVec2(r.left, r.top), ImVec2(r.right, r.bottom), IM_COL32(10, 16, 30, 170), 4.0f);
            dl.AddText(overlay_->font, textSize, ImVec2(r.left + 5.0f, r.top + 2.0f), IM_COL32(255, 255, 255, 255),
                       label.text->c_str());
        } else {
            dl.AddRectFilled(ImVec2(r.left, r.top), ImVec2(r.right, r.bottom), IM_COL32(10, 16, 30, 200), 2.0f);
            const ImVec2 a(r.left + 1.5f, r.top + 1.5f), b(r.right - 1.5f, r.bottom - 1.5f);
            const float f = label.fill;
            // Green when full, yellow at half, red when empty: at 0.5 both channels reach 255, and
            // at 0.25 red is 255 and green 127.
            const auto red = static_cast<int>(255.0f * std::min(1.0f, 2.0f * (1.0f - f)));
            const auto green = static_cast<int>(255.0f * std::min(1.0f, 2.0f * f));
            dl.AddRectFilled(a, ImVec2(a.x + (b.x - a.x) * f, b.y), IM_COL32(red, green, 40, 255), 1.5f);
        }
    }
    // Chevrons go on after the plates, so they stay on top wherever the two meet.
    for (const auto& c : chevrons)
        if (c) DrawChevron(dl, *c, kUserMarkerColour);

    // Ends the frame and makes the draw data, which belongs to this context; it has to be rendered
    // and counted before the previous context returns.
    ImGui::Render();
    overlay_->renderer->Render(*ImGui::GetDrawData(), width, height);
    CountTriangles(static_cast<std::size_t>(ImGui::GetDrawData()->TotalIdxCount) / 3);
    ImGui::SetCurrentContext(previous);
    // The whole overlay counts as a single draw call in the statistics.
    ++stats_.drawCalls;
}

}  // namespace render
