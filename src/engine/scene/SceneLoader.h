#pragma once
// Scenes built from JSON files (assets/scenes/*.json).
//
// Format:
//   {
//     "objects": [                          root objects, in order
//       {
//         "name": "Ball",                   required; unique among its siblings if it is
//                                           referred to; no '/'
//         "tag": "Ball",                    default "Untagged"
//         "layer": "Ball",                  a layer name (engine/Layers.h), default "Default"
//         "active": true,                   default true
//         "position": [0, 0, 0],            local to the parent, metres
//         "rotation": [0, 90, 0],           local euler angles in degrees (z, x, then y)
//         "scale": [1, 1, 1],
//         "components": [
//           { "type": "SphereCollider", "radius": 0.11, "center": [0, 0.11, 0] },
//           { "type": "Ball", "BallModel": "Ball/BallModel" }
//         ],
//         "children": [ { "name": "BallModel", ... } ]
//       }
//     ]
//   }
// A component is a registered type name (ComponentRegistry) and its authored fields, read
// by the type's reader; fields it does not know are errors. References name objects by
// their absolute path in the file's scene, "Root/Child/Grandchild", or are null. Keys of
// objects other than the ones above are errors too.
//
// Objects and components are created first, then every reader runs, so references may
// point forwards. The whole file is built inside Scene::BeginBuild/EndBuild: no Awake runs
// before every field and reference of the file is in place.
//
// Malformed content throws ContentError (file, JSON pointer, reason); the scene is then
// left half built and is meant to be thrown away (SceneManager::LoadScene does so).

#include <string>
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "engine/core/ContentError.h"
#include "engine/scene/Scene.h"

namespace engine {

// Adds the objects of the file at `path` to `scene`.
void LoadSceneFile(Scene& scene, const std::string& path,
                   const ComponentRegistry& registry = ComponentRegistry::Global());
// The same from text already in memory; `fileName` is what messages call it.
void LoadSceneText(Scene& scene, std::string_view text, const std::string& fileName,
                   const ComponentRegistry& registry = ComponentRegistry::Global());
// Makes the scene `sceneName` loadable; the file is read each time the scene is loaded.
void RegisterSceneFile(SceneManager& scenes, const std::string& sceneName, const std::string& path);

}  // namespace engine
