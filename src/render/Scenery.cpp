/*
 * Turns a scene's active objects into drawable data. GatherScenery walks the objects and their
 * enabled components and hands each recognised one to a helper: meshes, figures, flags or cables.
 * Solid pieces go into the shared instance batches, figure shadows into a separate list, and flag
 * cloth, textured panels and the ground material into the SceneryDraw. The helpers only read the
 * scene and append to these outputs, so results pile up until the caller empties them.
 */
#include "render/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Shell/CableRenderer.h"
#include "game/Shell/CutsceneStage.h"
#include "game/Shell/FigureRenderer.h"
#include "game/Shell/FlagRenderer.h"
#include "render/PitchGeometry.h"

namespace render {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// Figures nearer than this get a face (eyes, brows, collar): the close-ups of the walk-out.
constexpr float kFaceDistance = 16.0f;

glm::vec3 G(const engine::Vec3& v) { return {v.x, v.y, v.z}; }
Rgb ToRgb(const Color& c) { return {c.r, c.g, c.b}; }
Rgb ToRgb(const engine::MaterialColor& c) { return {c.r, c.g, c.b}; }

// Both pattern colours are set alike and the third parameter, the opacity, is 1, so the shape
// comes out in one opaque colour.
Instance Solid(const glm::mat4& model, const Rgb& colour) {
    Instance i;
    i.model = model;
    i.colourA = i.colourB = {colour.r, colour.g, colour.b, 1.0f};
    i.params = {static_cast<float>(Pattern::Plain), 0.0f, 1.0f, 0.0f};
    return i;
}

// The object's place and turn with its scale (the shapes are unit shapes).
glm::mat4 WorldMatrix(const engine::Transform& t, const glm::vec3& size) {
    // Size and scale multiply per axis: a size of 2 under a world scale of 3 gives 6 units.
    const engine::Vec3 s = t.lossyScale();
    return glm::scale(RootMatrix(t), size * glm::vec3(s.x, s.y, s.z));
}

void AddFigure(const engine::GameObject& object, const FigureRenderer& f, const glm::vec3& camera,
               InstanceBatches& shapes, std::vector<Instance>& shadows) {
    const engine::Animator* animator = object.GetComponent<engine::Animator>();
    // A disabled animator, or one without a controller, counts as none: the figure then takes the
    // neutral pose and no IK.
    if (animator && (!animator->enabled() || !animator->controller())) animator = nullptr;
    // Mixing in the object's address lets two objects of the same name differ in look. The value
    // holds while the object lives but can change from run to run.
    const auto person =
        static_cast<std::uint32_t>(std::hash<std::string>{}(object.name()) ^ std::hash<const void*>{}(&object));
    FigureLook look = LookFor(f.kit, f.goalkeeper, person);
    // The skin must be settled before the next step, because outfield players' gloves copy it to
    // read as bare hands.
    if (f.skin) look.skin = ToRgb(*f.skin);
    if (!f.goalkeeper) look.gloves = look.skin;
    look.hairStyle = HairStyleFor(f.hair);
    const glm::mat4 root = RootMatrix(object.transform());
    look.face = glm::length(glm::vec3(root[3]) - camera) < kFaceDistance;
    const BodyPose pose = animator ? PoseFromAnimator(*animator) : NeutralPose();
    const FigureIK ik = animator ? IKFromAnimator(*animator) : FigureIK{};
    const FigureJoints joints = PoseFigure(pose, root, ik);
    // Qualified to reach the function declared in render itself, which turns joints into shapes,
    // and not this one of the same name.
    render::AddFigure(joints, look, shapes);

    // The shadow follows the pelvis in x and z but stays at a fixed height just above y = 0, so it
    // does not rise with the figure.
    Instance blob;
    const glm::vec3 at(joints.pelvis.x, 0.004f, joints.pelvis.z);
    blob.model = glm::mat4(1.0f);
    blob.model[0] = glm::vec4(1.0f, 0, 0, 0);
    blob.model[2] = glm::vec4(0, 0, 1.0f, 0);
    blob.model[3] = glm::vec4(at, 1.0f);
    blob.colourA = blob.colourB = {0.02f, 0.05f, 0.02f, 1.0f};
    blob.params = {static_cast<float>(Pattern::Blob), 0.0f, 0.5f, 0.0f};
    shadows.push_back(blob);
}

// Primary above and below, the second colour across the middle third, as the menus paint
// a flag picture.
Rgb FlagBand(const ImageLook& flag, float fromTop) {
    return fromTop > 1.0f / 3.0f && fromTop < 2.0f / 3.0f ? ToRgb(flag.Secondary) : ToRgb(flag.Primary);
}

// The cloth is rebuilt from `time` on each call, with no state kept between calls. In the object's
// own space the hoist is at x = 0, the fly towards +x, and the ripple along z.
void AddFlag(const engine::GameObject& object, const FlagRenderer& f, double time, InstanceBatches& shapes,
             MeshData& cloth) {
    const glm::mat4 root = RootMatrix(object.transform());
    auto World = [&](float x, float y, float z) { return glm::vec3(root * glm::vec4(x, y, z, 1.0f)); };
    if (f.poleHeight > 0.0f) {
        // Thickness grows with height above a minimum: a pole of 2 gets 0.035, one of 5 gets 0.06.
        const float d = std::max(0.035f, f.poleHeight * 0.012f);
        shapes.of(Shape::Limb)
            .push_back(Solid(
                SegmentMatrix(World(0, f.poleHeight + d, 0), World(0, 0, 0), d, G(object.transform().forward()), 0.0f),
                Rgb{0.82f, 0.83f, 0.85f}));
    }
    const int columns = 12, rows = 6;
    // Without a pole the cloth hangs from the object's origin.
    const float top = f.poleHeight > 0.0f ? f.poleHeight : 0.0f;
    const float t = static_cast<float>(time);
    auto Ripple = [&](float u) {
        // Fixed at the hoist, swinging more towards the fly, the wave running outwards.
        return f.wave * u * std::sin(kTwoPi * (u * 1.3f - t * 0.9f + f.phase));
    };
    for (int c = 0; c < columns; ++c) {
        const float u0 = static_cast<float>(c) / columns, u1 = static_cast<float>(c + 1) / columns;
        const float z0 = Ripple(u0), z1 = Ripple(u1);
        // The cloth sags a little at the fly.
        const float sag0 = f.wave * 0.3f * u0 * u0, sag1 = f.wave * 0.3f * u1 * u1;
        for (int r = 0; r < rows; ++r) {
            const float v0 = static_cast<float>(r) / rows, v1 = static_cast<float>(r + 1) / rows;
            // Sampled at the row's middle: six rows give 1/12, 3/12, 5/12, 7/12, 9/12 and 11/12,
            // so the third and fourth rows take the second colour.
            const Rgb colour = FlagBand(f.flag, (v0 + v1) * 0.5f);
            // The first digit names the column edge, the second the row edge. Neighbouring quads
            // work out their shared corners from the same values, which keeps the cloth free of
            // gaps.
            const float y00 = top - v0 * f.height - sag0, y10 = top - v0 * f.height - sag1;
            const float y01 = top - v1 * f.height - sag0, y11 = top - v1 * f.height - sag1;
            cloth.AddQuad(World(u0 * f.width, y00, z0), World(u0 * f.width, y01, z0), World(u1 * f.width, y11, z1),
                          World(u1 * f.width, y10, z1), colour);
        }
    }
}

void AddCables(const engine::GameObject& object, const CableRenderer& c, InstanceBatches& shapes) {
    const glm::vec3 from = G(object.transform().position());
    for (const engine::Transform* anchor : c.anchors) {
        if (!anchor) continue;
        const glm::vec3 to = G(anchor->position());
        // An anchor at the object's own position gives no direction to lay a cable along.
        if (glm::length(to - from) < 1e-3f) continue;
        shapes.of(Shape::Limb)
            .push_back(Solid(SegmentMatrix(from, to, c.thickness, glm::vec3(0, 1, 0), 0.0f), Rgb{0.08f, 0.08f, 0.09f}));
    }
}

void AddPanel(const engine::GameObject& object, const engine::MeshRenderer& m, SceneryDraw& out) {
    const glm::mat4 world = WorldMatrix(object.transform(), G(m.size));
    auto P = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    const engine::TextureOffset o = m.material.GetTextureOffset(engine::Material::kMainTexture);
    const engine::TextureOffset s = m.material.mainTextureScale;
    // v runs down the picture from its top row; u along, shifted by the material's offset.
    const glm::vec2 uv[4] = {{o.x, o.y + s.y}, {o.x, o.y}, {o.x + s.x, o.y}, {o.x + s.x, o.y + s.y}};
    // Same order as `uv`: bottom left, top left, top right, bottom right. Change both together or
    // the picture turns or flips.
    const glm::vec3 corners[4] = {P(-0.5f, -0.5f), P(-0.5f, 0.5f), P(0.5f, 0.5f), P(0.5f, -0.5f)};
    // The matrix's third column carries the z size and scale, so a quad with 0 there has no usable
    // normal and is shaded as if facing +z.
    const glm::vec3 normal = glm::vec3(world[2]);
    const float shade = SunShade(glm::length(normal) > 1e-6f ? normal : glm::vec3(0, 0, 1));
    out.panels[m.material.mainTexture].AddQuad(corners, uv, shade);
}

void AddMesh(const engine::GameObject& object, const engine::MeshRenderer& m, InstanceBatches& shapes,
             SceneryDraw& out) {
    const Rgb colour = ToRgb(m.material.color);
    const glm::vec3 size = G(m.size);
    if (m.mesh == "Ground") {
        // Only the material is kept, not the object's place or size; with several grounds the last
        // one visited wins.
        out.ground = m.material;
    } else if (m.mesh == "Quad") {
        if (!m.material.mainTexture.empty()) {
            AddPanel(object, m, out);
        } else {
            // An untextured quad becomes a thin box, so it can share the instanced shapes instead
            // of needing a panel mesh.
            shapes.of(Shape::Box).push_back(Solid(WorldMatrix(object.transform(), {size.x, size.y, 0.01f}), colour));
        }
    } else if (m.mesh == "Sphere") {
        shapes.of(Shape::Sphere).push_back(Solid(WorldMatrix(object.transform(), size), colour));
    } else if (m.mesh == "Cylinder") {
        // The unit limb hangs from y = 0 to y = -1: lift it by half its height.
        const glm::mat4 world =
            WorldMatrix(object.transform(), size) * glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.5f, 0));
        // The lift is applied before the scaling, so it is in unit terms: a cylinder of height 3
        // spans -1.5 to 1.5 about its object.
        shapes.of(Shape::Limb).push_back(Solid(world, colour));
    } else {
        // Any other mesh name is drawn as a box too.
        shapes.of(Shape::Box).push_back(Solid(WorldMatrix(object.transform(), size), colour));
    }
}

}  // namespace

void GatherScenery(const engine::Scene& scene, double time, const glm::vec3& camera, InstanceBatches& shapes,
                   std::vector<Instance>& shadows, SceneryDraw& out) {
    for (const auto& owned : scene.objects()) {
        const engine::GameObject& object = *owned;
        if (object.IsDestroyed() || !object.activeInHierarchy()) continue;
        for (const auto& component : object.components()) {
            // Switching off one component hides just its part; the object's other components are
            // still gathered.
            if (!component->enabled()) continue;
            const engine::Component* c = component.get();
            if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c)) {
                AddMesh(object, *mesh, shapes, out);
            } else if (const auto* figure = dynamic_cast<const FigureRenderer*>(c)) {
                AddFigure(object, *figure, camera, shapes, shadows);
                ++out.figures;
            } else if (const auto* flag = dynamic_cast<const FlagRenderer*>(c)) {
                AddFlag(object, *flag, time, shapes, out.cloth);
            } else if (const auto* cables = dynamic_cast<const CableRenderer*>(c)) {
                AddCables(object, *cables, shapes);
            } else if (const auto* stage = dynamic_cast<const CutsceneStage*>(c)) {
                // One enabled stage that asks for it is enough; a later stage cannot undo it.
                out.hidesMatchFootballers = out.hidesMatchFootballers || stage->hidesMatchFootballers;
            }
        }
    }
}

}  // namespace render
