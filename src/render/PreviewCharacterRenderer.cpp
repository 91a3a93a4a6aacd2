#include "render/PreviewCharacterRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/GL.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/PreviewCharacterLook.h"
#include "render/InstancedShapes.h"

namespace render {

namespace {

Rgb ToRgb(const Color& c) { return {c.r, c.g, c.b}; }

// The records give no hair colour: darker skins get near-black hair, lighter ones brown,
// the lightest a dark blond.
Rgb HairColourFor(const Rgb& skin) {
    // The weights add up to 1, so lum stays within 0 to 1 when the channels do.
    const float lum = 0.3f * skin.r + 0.59f * skin.g + 0.11f * skin.b;
    const Rgb black{0.05f, 0.04f, 0.04f}, brown{0.24f, 0.14f, 0.07f}, blond{0.52f, 0.38f, 0.2f};
    // Pure black up to 0.45 and full brown at 0.72, where the next line takes over without a jump:
    // lum 0.585 gives an even mix of the two.
    if (lum < 0.72f) return Mix(black, brown, std::clamp((lum - 0.45f) / 0.27f, 0.0f, 1.0f));
    // The clamp keeps plain brown from 0.72 to 0.8; then 0.84 is halfway to blond and 0.88 or more
    // is fully blond.
    return Mix(brown, blond, std::clamp((lum - 0.8f) / 0.08f, 0.0f, 1.0f));
}

// A studio: a warm key light high at the camera's left, a cool fill from its right, and
// enough ambient light that the shadowed side still reads.
ShapeLighting StudioLight() {
    ShapeLighting l;
    // The camera looks along -z with -x at its right, so positive x lies on the picture's left.
    l.sunDirection = glm::normalize(glm::vec3(0.75f, 0.8f, 0.6f));
    l.sunColour = {0.9f, 0.85f, 0.78f};
    l.fillDirection = glm::normalize(glm::vec3(-0.9f, 0.2f, 0.35f));
    l.fillColour = {0.2f, 0.24f, 0.3f};
    l.ambient = {0.27f, 0.28f, 0.31f};
    return l;
}

// A flat disc on the floor (the unit quad painted as a soft blob).
Instance FloorDisc(const glm::vec3& centre, float width, float depth, const Rgb& colour, float alpha, float y) {
    Instance d;
    d.model[0] = glm::vec4(width, 0, 0, 0);
    d.model[1] = glm::vec4(0, 1, 0, 0);
    d.model[2] = glm::vec4(0, 0, depth, 0);
    // The height comes from y alone; centre.y is ignored. This lets stacked discs share a centre.
    d.model[3] = glm::vec4(centre.x, y, centre.z, 1.0f);
    d.colourA = d.colourB = {colour.r, colour.g, colour.b, 1.0f};
    d.params = {static_cast<float>(Pattern::Blob), 0.0f, alpha, 0.0f};
    return d;
}

}  // namespace

struct PreviewCharacterRenderer::Side {
    GLuint texture = 0, spriteFbo = 0;  // what the widgets show
    // A cleared side shows nothing, and a texel of nothing shows the same as a sprite's
    // worth: its texture keeps its name (the widgets know it by that) but not its pixels.
    bool full = false;
};

struct PreviewCharacterRenderer::Gpu {
    InstancedShapes shapes;
    Side sides[2];
    // Drawn at the supersampled size, then filtered into a side's texture. One target
    // serves both sides in turn, and it exists only while the characters show: at four
    // times the sprite's pixels it would be most of what the previews hold.
    GLuint drawFbo = 0, colour = 0, depth = 0;
    // Keep width and height declared ahead of the draw sizes: members are initialised in
    // declaration order, and the draw sizes are computed from them. A 256 by 512 sprite with
    // supersample 2 is drawn at 512 by 1024; a supersample of 9 counts as 4.
    int width, height, drawWidth, drawHeight;
    bool abandoned = false;
    const engine::GLFunctions& gl = engine::GL();

    Gpu(const char* header, const PreviewSettings& s)
        : shapes(header, InstancedShapes::Detail{18, 22, 3, 3}),
          width(std::max(1, s.width)),
          height(std::max(1, s.height)),
          drawWidth(width * std::clamp(s.supersample, 1, 4)),
          drawHeight(height * std::clamp(s.supersample, 1, 4)) {
        for (Side& side : sides) Create(side);
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~Gpu() {
        if (abandoned) {
            shapes.Abandon();
            return;
        }
        for (Side& side : sides) {
            gl.DeleteFramebuffers(1, &side.spriteFbo);
            gl.DeleteTextures(1, &side.texture);
        }
        ReleaseDrawTarget();
    }

    // Leaves the sprite's framebuffer bound.
    void SizeSprite(Side& side, bool full) {
        if (side.full == full && side.spriteFbo) {
            gl.BindFramebuffer(GL_FRAMEBUFFER, side.spriteFbo);
            return;
        }
        side.full = full;
        gl.BindTexture(GL_TEXTURE_2D, side.texture);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, full ? width : 1, full ? height : 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      nullptr);
        gl.GenerateMipmap(GL_TEXTURE_2D);
        gl.BindTexture(GL_TEXTURE_2D, 0);
        if (!side.spriteFbo) gl.GenFramebuffers(1, &side.spriteFbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, side.spriteFbo);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, side.texture, 0);
        Check("sprite");
    }
    void Create(Side& side) {
        gl.GenTextures(1, &side.texture);
        gl.BindTexture(GL_TEXTURE_2D, side.texture);
        // Mipmapped: the panels show the sprite smaller than it is drawn.
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.BindTexture(GL_TEXTURE_2D, 0);
        SizeSprite(side, false);
    }
    // Leaves the target bound.
    void EnsureDrawTarget() {
        if (drawFbo) {
            gl.BindFramebuffer(GL_FRAMEBUFFER, drawFbo);
            return;
        }
        gl.GenRenderbuffers(1, &colour);
        gl.BindRenderbuffer(GL_RENDERBUFFER, colour);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, drawWidth, drawHeight);
        gl.GenRenderbuffers(1, &depth);
        gl.BindRenderbuffer(GL_RENDERBUFFER, depth);
        gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, drawWidth, drawHeight);
        gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
        gl.GenFramebuffers(1, &drawFbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, drawFbo);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        Check("drawing");
    }
    void ReleaseDrawTarget() {
        if (!drawFbo) return;
        gl.DeleteFramebuffers(1, &drawFbo);
        gl.DeleteRenderbuffers(1, &colour);
        gl.DeleteRenderbuffers(1, &depth);
        drawFbo = colour = depth = 0;
    }
    void Check(const char* what) const {
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error(std::string("preview characters: the ") + what + " framebuffer is incomplete");
    }
};

PreviewCharacterRenderer::PreviewCharacterRenderer(engine::Window& window, PreviewSettings settings,
                                                   engine::UISystem* ui, int drawOrder)
    : window_(&window), settings_(settings) {
    window.MakeCurrent();
    gpu_ = std::make_unique<Gpu>(window.ShaderHeader(), settings_);
    settings_.width = gpu_->width;
    settings_.height = gpu_->height;
    for (Posed& p : posed_) {
        for (auto& v : p.figure.shapes) v.reserve(64);
        p.floor.reserve(4);
    }
    // Texture contents start undefined.
    Clear(0);
    Clear(1);
    gpu_->gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (ui) {
        ui->RegisterSprite(kPlayerSprite, Texture(true), {0, 1}, {1, 0});
        ui->RegisterSprite(kAISprite, Texture(false), {0, 1}, {1, 0});
        registeredWith_ = ui;
    }
    RegisterSprites();
    layerId_ = window.AddDrawLayer(
        drawOrder, [this](engine::Window&) { Draw(); }, [this] { return Prepare(); });
}

PreviewCharacterRenderer::~PreviewCharacterRenderer() {
    if (engine::Window::Current() != window_) {
        // The window (and its context) went first: nothing left to free on the GPU.
        if (gpu_) gpu_->abandoned = true;
        // gpu_ is destroyed as a member after this return, so the flag has to be set by now.
        return;
    }
    window_->RemoveDrawLayer(layerId_);
    // GL deletes act on the current context, so it must be this window's before gpu_ goes.
    window_->MakeCurrent();
    gpu_.reset();
}

// Index 0 is the player and 1 the AI, the same order as in Draw and ReadPicture.
unsigned PreviewCharacterRenderer::Texture(bool isPlayer) const { return gpu_->sides[isPlayer ? 0 : 1].texture; }

void PreviewCharacterRenderer::RegisterSprites() {
    engine::UISystem* ui = engine::UISystem::Current();
    // Registers again when the current UI system is a different one or no longer has the sprite.
    // The player's sprite answers for both, since they are registered together.
    if (!ui || (ui == registeredWith_ && ui->HasSprite(kPlayerSprite))) return;
    // GL textures count rows from the bottom: the sprite shows them the other way up.
    ui->RegisterSprite(kPlayerSprite, Texture(true), {0, 1}, {1, 0});
    ui->RegisterSprite(kAISprite, Texture(false), {0, 1}, {1, 0});
    registeredWith_ = ui;
}

namespace {

std::uint64_t KeyOf(const std::vector<Instance>& instances, std::uint64_t key) {
    const auto* p = reinterpret_cast<const unsigned char*>(instances.data());
    for (std::size_t i = 0; i < instances.size() * sizeof(Instance); ++i) key = (key ^ p[i]) * 1099511628211ull;
    return (key ^ instances.size()) * 1099511628211ull;
}

}  // namespace

bool PreviewCharacterRenderer::Prepare() {
    turn_ = std::fmod(turn_ + settings_.turntableSpeed * engine::Time::unscaledDeltaTime(), 360.0f);
    MyCharacterSystem* system = MyCharacterSystem::Instance();
    const bool shown = system && system->gameObject().activeInHierarchy();
    bool changed = !drawnOnce_;
    for (int i = 0; i < 2; ++i) {
        Posed& p = posed_[i];
        p.shown = shown && PoseSide(*system, i == 0, p);
        std::uint64_t key = 1469598103934665603ull;
        if (p.shown) {
            for (const auto& v : p.figure.shapes) key = KeyOf(v, key);
            key = KeyOf(p.floor, key);
        }
        posedKey_[i] = key;
        changed = changed || key != drawnKey_[i];
    }
    prepared_ = true;
    preparedInFrame_ = engine::Time::frameCount();
    return changed;
}

void PreviewCharacterRenderer::Draw() {
    stats_ = PreviewStats{};
    RegisterSprites();
    const engine::GLFunctions& gl = gpu_->gl;
    // Posed when the window asked whether anything changed, if that was this frame.
    if (!prepared_ || preparedInFrame_ != engine::Time::frameCount()) Prepare();
    prepared_ = false;
    for (int i = 0; i < 2; ++i) {
        if (posed_[i].shown)
            DrawSide(i);
        else
            Clear(i);
        drawnKey_[i] = posedKey_[i];
    }
    drawnOnce_ = true;
    if (stats_.charactersDrawn == 0) gpu_->ReleaseDrawTarget();

    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Viewport(0, 0, window_->width(), window_->height());
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_BLEND);
    gl.FrontFace(GL_CCW);
}

void PreviewCharacterRenderer::Clear(int index) {
    if (cleared_[index]) return;
    const engine::GLFunctions& gl = gpu_->gl;
    Side& side = gpu_->sides[index];
    gpu_->SizeSprite(side, false);
    gl.Viewport(0, 0, 1, 1);
    gl.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.BindTexture(GL_TEXTURE_2D, side.texture);
    gl.GenerateMipmap(GL_TEXTURE_2D);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    cleared_[index] = true;
}

bool PreviewCharacterRenderer::PoseSide(const MyCharacterSystem& system, bool isPlayer, Posed& out) const {
    const PreviewCharacterLook* kit = isPlayer ? system.playerKitmesh : system.AIKitmesh;
    const PreviewCharacterLook* skin = isPlayer ? system.PlayerSkinmesh : system.AISkinmesh;
    const PreviewCharacterLook* body = kit ? kit : skin;
    if (!body || !body->IsAlive() || !body->gameObject().activeInHierarchy()) return false;
    const engine::GameObject& character = body->gameObject();

    FigureLook look = LookFor(kit ? kit->kit : KitLook{}, false, 0);
    if (skin) look.skin = ToRgb(skin->skin);
    look.gloves = look.skin;
    look.hair = HairColourFor(look.skin);
    look.face = true;
    // The first hair object shown gives the cut; none shown leaves the head bare.
    look.hairStyle = HairStyle::Bald;
    for (const engine::GameObject* hair : isPlayer ? system.PlayerHairmesh : system.AIHairmesh)
        if (hair && hair->activeInHierarchy()) {
            look.hairStyle = HairStyleFor(hair->name());
            break;
        }

    // Each character stands alone at the studio's origin, facing the camera (+z) but for
    // its turn; the idle pose is the animator's, whatever state it plays.
    const engine::Animator* animator = character.GetComponent<engine::Animator>();
    if (!animator) animator = character.GetComponentInChildren<engine::Animator>();
    const BodyPose pose = animator ? PoseFromAnimator(*animator) : NeutralPose();
    const float yaw = (isPlayer ? -settings_.viewYaw : settings_.viewYaw) + turn_;
    const glm::mat4 root = glm::mat4_cast(engine::Quat::Euler(0.0f, yaw, 0.0f).q);
    out.figure.Clear();
    const FigureJoints joints = PoseFigure(pose, root);
    AddFigure(joints, look, out.figure);

    out.floor.clear();
    const glm::vec3 feet = (joints.footCentre[0] + joints.footCentre[1]) * 0.5f;
    out.floor.push_back(FloorDisc({0, 0, 0}, 1.3f, 1.3f, Rgb{0.85f, 0.88f, 0.95f}, 0.35f, 0.0f));
    out.floor.push_back(FloorDisc({feet.x, 0, feet.z}, 0.95f, 0.8f, Rgb{0.02f, 0.03f, 0.05f}, 0.55f, 0.002f));
    return true;
}

void PreviewCharacterRenderer::DrawSide(int index) {
    const Posed& posed = posed_[index];

    // The camera a little above chest height, looking slightly down at the whole figure.
    const float halfFov = glm::radians(settings_.fieldOfView) * 0.5f;
    const float distance = 1.03f / std::tan(halfFov);
    const engine::Vec3 eye(0.0f, 1.2f, distance), target(0.0f, 0.93f, 0.0f);
    glm::mat4 camera = glm::mat4_cast(engine::Quat::LookRotation(target - eye).q);
    camera[3] = glm::vec4(eye.x, eye.y, eye.z, 1.0f);
    // Scene cameras look along their +z; GL's eye space along -z.
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(camera);
    const float aspect = static_cast<float>(gpu_->width) / static_cast<float>(gpu_->height);
    const glm::mat4 viewProj = glm::perspective(2.0f * halfFov, aspect, 0.5f, 30.0f) * view;

    const engine::GLFunctions& gl = gpu_->gl;
    gpu_->EnsureDrawTarget();
    gl.Viewport(0, 0, gpu_->drawWidth, gpu_->drawHeight);
    gl.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl.DepthMask(GL_TRUE);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.Disable(GL_CULL_FACE);
    gl.FrontFace(GL_CW);  // the view's z flip mirrors the winding

    gpu_->shapes.Use(viewProj, StudioLight());
    // The floor first, blended and without depth: nothing on it can be hidden by it.
    gl.Disable(GL_DEPTH_TEST);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    stats_.drawCalls += gpu_->shapes.Draw(InstancedShapes::Quad, posed.floor);
    gl.Disable(GL_BLEND);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LESS);
    stats_.drawCalls += gpu_->shapes.DrawFigures(posed.figure);
    Finish(index);
    ++stats_.charactersDrawn;
    cleared_[index] = false;
}

// Filters the drawing down into the sprite's texture.
void PreviewCharacterRenderer::Finish(int index) {
    const engine::GLFunctions& gl = gpu_->gl;
    Side& side = gpu_->sides[index];
    gpu_->SizeSprite(side, true);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, gpu_->drawFbo);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, side.spriteFbo);
    gl.BlitFramebuffer(0, 0, gpu_->drawWidth, gpu_->drawHeight, 0, 0, gpu_->width, gpu_->height, GL_COLOR_BUFFER_BIT,
                       GL_LINEAR);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.BindTexture(GL_TEXTURE_2D, side.texture);
    gl.GenerateMipmap(GL_TEXTURE_2D);
    gl.BindTexture(GL_TEXTURE_2D, 0);
}

engine::Picture PreviewCharacterRenderer::ReadPicture(bool isPlayer) const {
    const engine::GLFunctions& gl = gpu_->gl;
    const Side& side = gpu_->sides[isPlayer ? 0 : 1];
    if (!side.full) {
        // Cleared: what the sprite shows is nothing, at its size.
        engine::Picture nothing;
        nothing.width = gpu_->width;
        nothing.height = gpu_->height;
        nothing.rgba.assign(static_cast<std::size_t>(nothing.width) * static_cast<std::size_t>(nothing.height) * 4, 0);
        return nothing;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, side.spriteFbo);
    engine::Picture picture = engine::ReadFramebuffer(gpu_->width, gpu_->height);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

}  // namespace render
