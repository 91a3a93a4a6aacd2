#pragma once
// The scene components of the application around the match: the application controller
// and its machine, the content managers of the menu scene, and the shell's start-up
// screen, overlays and advertising gateway.

namespace engine {
class ComponentRegistry;
}

void RegisterApplicationComponents(engine::ComponentRegistry& registry);
