#pragma once
// The scene components of the walk-out cut-scene and the decorative scene scripts of the
// match scene (the cut-scene's manager, shots and figures, flags, cables, the on-screen
// controls' object, scrolling adverts and the rest). RegisterGameComponents calls this.

namespace engine {
class ComponentRegistry;
}

void RegisterCutsceneComponents(engine::ComponentRegistry& registry);
