/*
 * Loads the menu scene's JSON into a fresh engine so that tests can search, lay out and click it
 * without the application. The constructor does the whole setup: it registers relays and
 * components, builds the scene from the text, adds the data and formation managers where none
 * exist, then runs one frame. Widget rectangles are only worth reading after a call to LayOut.
 */
#include "game/Fixtures/MenuScene.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/services/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UIWidgets.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Scene/GameComponents.h"

namespace menu_test {

namespace {

bool UseDummyAudio() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

}  // namespace

std::string MenuSceneText() {
    std::ifstream in(engine::AssetPath("scenes/MenuScene.json"));
    if (!in) throw std::runtime_error("cannot read scenes/MenuScene.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Members initialise in declaration order, so the audio driver is chosen before the engine is
// constructed, and the engine exists before ui binds to its module. Moving dummyAudio below engine
// in the struct would break this.
MenuScene::MenuScene() : dummyAudio(UseDummyAudio()), ui(engine.EmplaceModule<engine::UISystem>()) {
    RegisterAnimationRelays();
    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    engine::Scene& scene = engine.scenes().CreateScene("MenuScene");
    engine::LoadSceneText(scene, MenuSceneText(), "MenuScene.json", registry);
    // The application brings its data and formation managers; without it they come from here.
    data = DataManager::Instance();
    // Only a manager made here is told to load its content; one found through Instance is used as
    // it stands.
    if (!data) {
        data = &scene.CreateGameObject("DataManager").AddComponent<DataManager>();
        data->LoadAuthoredContent();
    }
    formations = FormationManager::Instance();
    if (!formations) {
        formations = &scene.CreateGameObject("FormationManager").AddComponent<FormationManager>();
        formations->LoadTemplates();
    }
    graphics = GraphicsManager::Instance();
    engine.StepFrame(1.0f / 60.0f);
}

engine::GameObject* MenuScene::Find(const std::string& path) { return engine.scenes().Find(path); }

void MenuScene::LayOut(int width, int height) {
    ui.SetScreenSize(width, height);
    ui.Layout();
}

std::vector<engine::Selectable*> MenuScene::ActiveSelectables() {
    std::vector<engine::Selectable*> out;
    for (engine::Selectable* s : engine.scenes().FindObjectsOfType<engine::Selectable>(false))
        if (s->isActiveAndEnabled() && !s->gameObject().IsDestroyed()) out.push_back(s);
    return out;
}

ScriptableTeam& MenuScene::Team(std::size_t index) const { return *data->Teams().at(index); }

// Each object is switched on before its children, and the recursion goes on down whatever state
// they were in.
void ActivateAll(engine::GameObject& root) {
    root.SetActive(true);
    for (engine::Transform* child : root.transform().children()) ActivateAll(child->gameObject());
}

}  // namespace menu_test
