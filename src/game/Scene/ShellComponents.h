#pragma once
// The scene components of the menus and the application shell (the menu registry, the
// holder of the menus, objects that survive scene loads). RegisterGameComponents calls
// this; it is separate so that the menu scene's pieces stay together.

namespace engine {
class ComponentRegistry;
}

void RegisterShellComponents(engine::ComponentRegistry& registry);
