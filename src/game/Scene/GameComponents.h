#pragma once
// Makes the game's scene components known to the scene loader, with the names their
// authored fields have in the scene files (the C++ member names). Also registers the
// engine's own components, so that this one call readies the match scene. Safe to call
// more than once.

namespace engine {
class ComponentRegistry;
}

void RegisterGameComponents();
void RegisterGameComponents(engine::ComponentRegistry& registry);
