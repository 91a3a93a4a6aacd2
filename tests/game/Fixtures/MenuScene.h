#pragma once
// The authored menu scene loaded as the game loads it, with the authored teams and
// formations, and a widget system (no window) to lay it out and click it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

class DataManager;
class FormationManager;
class GraphicsManager;
class ScriptableTeam;
namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace menu_test {

// The scene file's text, as the game reads it.
std::string MenuSceneText();

struct MenuScene {
    MenuScene();

    // The sound manager of the scene opens the audio device: the dummy driver will do.
    bool dummyAudio;
    engine::Engine engine;
    engine::UISystem& ui;
    GraphicsManager* graphics = nullptr;
    DataManager* data = nullptr;
    FormationManager* formations = nullptr;

    engine::GameObject* Find(const std::string& path);
    // The object of a laid-out control and its screen rectangle after a layout at the
    // given window size.
    void LayOut(int width, int height);
    // Every active clickable widget, after the last layout.
    std::vector<engine::Selectable*> ActiveSelectables();
    // A team of the authored content by index.
    ScriptableTeam& Team(std::size_t index) const;
};

// Activates every object below (templates and hidden pages included).
void ActivateAll(engine::GameObject& root);

}  // namespace menu_test
