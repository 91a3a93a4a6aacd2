#pragma once
// What a scene says about how it is seen: cameras, and simple shapes with materials. These
// components only describe; the renderer (src/render) reads them and draws. Scene files
// use them under these names:
//
//   { "type": "Camera", "fieldOfView": 38, "depth": 1 }
//   { "type": "MeshRenderer", "mesh": "Box", "size": [1, 0.9, 0.1],
//     "material": { "name": "Boards", "color": [1, 1, 1], "mainTexture": "adverts",
//                   "mainTextureScale": [6, 1], "mainTextureOffset": [0, 0] } }
//
// Meshes are unit shapes scaled by `size` around the object's origin: "Box", "Sphere",
// "Cylinder" (upright, along y), and "Quad" (in the object's x-y plane, seen from both
// sides; its picture reads the right way round looking along the object's +z, with the
// texture's u along +x and its top row at +y); "Ground" is the playing surface, which the renderer lays out
// itself and paints as the material says. Textures are named; the renderer knows how each
// is painted.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry;
class FieldReader;

struct TextureOffset {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const TextureOffset&) const = default;
};

struct MaterialColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const MaterialColor&) const = default;
};

// How a surface is painted: a colour, and optionally a named texture with a scale and an
// offset per texture property (the main texture is "_MainTex").
struct Material {
    static constexpr const char* kMainTexture = "_MainTex";

    std::string name;
    MaterialColor color;
    std::string mainTexture;
    TextureOffset mainTextureScale{1.0f, 1.0f};

    TextureOffset GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, TextureOffset offset);

    bool operator==(const Material&) const = default;

private:
    std::map<std::string, TextureOffset> offsets_;
};

// The camera the scene is seen through. Of the enabled cameras on active objects, the one
// with the highest depth draws (the first found of equals).
class Camera : public CloneableComponent<Camera> {
public:
    // Vertical, degrees; 0 leaves it to the renderer's own setting.
    float fieldOfView = 0.0f;
    int depth = 0;

    // The camera that draws now, or none.
    static Camera* Current();
};

class MeshRenderer : public CloneableComponent<MeshRenderer> {
public:
    std::string mesh = "Box";
    Vec3 size = Vec3::one();
    // The renderer's own material (changing it changes this renderer only).
    Material material;
};

// A material as scene files write it (the object under "material" above); for components
// of the game that keep materials of their own.
void ReadMaterial(FieldReader& r, Material& out);

void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace engine
