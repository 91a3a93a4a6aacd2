#pragma once
// The scene components of the menus before the match: the menu records on their menu
// roots (controls referenced by path), the list-row templates, and the graphics manager's
// references to the menu records. RegisterShellComponents calls this.

namespace engine {
class ComponentRegistry;
}

void RegisterMenuComponents(engine::ComponentRegistry& registry);
