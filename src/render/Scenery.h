#pragma once
// What the scene's own render components show, worked out on the CPU each frame for the
// match renderer to draw: the figures of the scenery (posed from their animators), flags
// with their rippling cloth and poles, cables, and the simple shapes of mesh renderers
// (boxes, spheres, cylinders, textured quads with their materials' texture offsets), plus
// the grass material of a ground renderer and whether a cut-scene set hides the match's
// own footballers. Reading only: nothing here changes the scene.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Rendering.h"
#include "render/FootballerRig.h"
#include "render/Mesh.h"

namespace engine {
class Scene;
}

namespace render {

struct SceneryDraw {
    // Textured quads, by the name of their texture.
    std::map<std::string, TexMeshData> panels;
    // The flags' cloth (vertex colours, lit).
    MeshData cloth;
    // The material of the scene's ground renderer, if it has one.
    std::optional<engine::Material> ground;
    bool hidesMatchFootballers = false;
    int figures = 0;

    void Clear() {
        panels.clear();
        cloth.Clear();
        ground.reset();
        hidesMatchFootballers = false;
        figures = 0;
    }
};

// Adds what the active render components of `scene` show at game time `time` (the flags'
// ripple) seen from `camera` (close figures get faces): shapes into `shapes` (figures,
// poles, cables, boxes), soft shadows under the figures into `shadows`, and the rest into
// `out`.
void GatherScenery(const engine::Scene& scene, double time, const glm::vec3& camera, InstanceBatches& shapes,
                   std::vector<Instance>& shadows, SceneryDraw& out);

}  // namespace render
