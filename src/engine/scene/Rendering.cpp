/*
 * Turns scene-file fields into cameras, mesh renderers and materials, and picks the camera that
 * draws. The registered readers write through a FieldReader straight into component members, then
 * check the stored values and report bad ones with Fail.
 */
#include "engine/scene/Rendering.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/CachedComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

void ReadPair(FieldReader& r, std::string_view name, TextureOffset& out) {
    std::vector<float> v;
    if (!r.FloatList(name, v)) return;
    if (v.size() != 2) r.Fail(name, "expected [x, y]");
    out = {v[0], v[1]};
}

// The reader of "mesh" tests against this list, but its failure message spells the names out by
// hand, so a new mesh needs both.
const char* const kMeshes[] = {"Box", "Sphere", "Cylinder", "Quad", "Ground"};

}  // namespace

TextureOffset Material::GetTextureOffset(const std::string& property) const {
    const auto it = offsets_.find(property);
    return it == offsets_.end() ? TextureOffset{} : it->second;
}

// Stores an entry even for a zero offset. The defaulted == compares the map, so such a material
// differs from one with no entry.
void Material::SetTextureOffset(const std::string& property, TextureOffset offset) { offsets_[property] = offset; }

Camera* Camera::Current() {
    if (!Engine::Exists()) return nullptr;
    // Asked every frame that is drawn.
    static CachedComponents<Camera> cameras;
    Camera* best = nullptr;
    cameras.ForEachActive([&best](Camera& c) {
        // Strictly greater, so the first camera met wins a tie: depths 0, 2, 2 give the second
        // camera.
        if (c.enabled() && (!best || c.depth > best->depth)) best = &c;
    });
    return best;
}

void ReadMaterial(FieldReader& r, Material& m) {
    r.String("name", m.name);
    std::vector<float> c;
    if (r.FloatList("color", c)) {
        if (c.size() != 3 && c.size() != 4) r.Fail("color", "expected [r, g, b] or [r, g, b, a]");
        for (float v : c)
            if (v < 0.0f || v > 1.0f) r.Fail("color", "colour components lie between 0 and 1");
        // Three numbers take alpha 1: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
        m.color = {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
    }
    r.String("mainTexture", m.mainTexture);
    ReadPair(r, "mainTextureScale", m.mainTextureScale);
    // Starts at zero and is stored even if the field is absent, which resets an earlier offset; an
    // absent scale keeps what m had.
    TextureOffset offset;
    ReadPair(r, "mainTextureOffset", offset);
    m.SetTextureOffset(Material::kMainTexture, offset);
}

void RegisterRenderingComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera", [](Camera& c, FieldReader& r) {
        r.Float("fieldOfView", c.fieldOfView);
        r.Int("depth", c.depth);
        if (c.fieldOfView < 0.0f || c.fieldOfView >= 180.0f)
            r.Fail("fieldOfView", "0 (the renderer's own) or an angle below 180 degrees");
    });
    registry.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, FieldReader& r) {
        if (r.String("mesh", m.mesh)) {
            bool known = false;
            for (const char* k : kMeshes) known = known || m.mesh == k;
            if (!known) r.Fail("mesh", "'" + m.mesh + "' is not one of Box, Sphere, Cylinder, Quad, Ground");
        }
        r.Vec3("size", m.size);
        r.Object("material", [&m](FieldReader& mr) { ReadMaterial(mr, m.material); });
    });
}

}  // namespace engine
