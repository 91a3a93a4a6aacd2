/*
 * Loads the match scene behind a progress screen and paces the way on with two countdowns. The
 * first, started by Enter, runs until the scene may activate; the second starts when the match
 * scene is reported as loaded, and its end changes the machine to InitializeSceneWithData. Execute
 * drives both from frame time, and quits when Enter could not start a load.
 */
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/LoadGameOnScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitializeSceneWithData.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitMainState.h"

namespace game_manager::game_on::init {

namespace {
constexpr float kLeastWait = 3.0f;

GameOnLoadMenu* Screen() {
    GameOnMainMenu* menu = Menu();
    return menu ? &menu->InitMenu.LoadMenu : nullptr;
}
}  // namespace

void LoadGameOnScene::Enter() {
    _isSceneChanged = false;
    _isSceneAcivationDelayStarted = false;
    waitTime = kLeastWait;
    _sceneActivationDelay = LoadGameOnScene::kActivationDelay;
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // Added before the load starts, so the report of the match scene cannot come before this state
    // listens.
    _subscriptions.Add(scenes.sceneLoaded, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
    _loadSceneOperation.reset();
    if (scenes.IsRegistered(GameOnMainState::kMatchSceneName)) {
        _loadSceneOperation = scenes.LoadSceneAsync(GameOnMainState::kMatchSceneName);
        _loadSceneOperation->allowSceneActivation = false;
    } else {
        engine::Log::Error(std::string("LoadGameOnScene: the scene ") + GameOnMainState::kMatchSceneName +
                           " is not registered");
    }
    if (GameOnLoadMenu* screen = Screen()) {
        const GameManager& owner = *Owner();
        if (owner.UserTeamMatchDayTeam && owner.CpuTeamMatchDayTeam)
            screen->MatchUp.Fill(*owner.UserTeamMatchDayTeam, *owner.CpuTeamMatchDayTeam);
        screen->SetProgress(0.0f);
        SetSubMenuActive(*screen, true);
    }
}

void LoadGameOnScene::Execute() {
    // Without a match scene to load the screen would wait for ever: back to the home screen.
    if (!_loadSceneOperation) {
        GameOn()->Quit();
        return;
    }
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f && !_isSceneChanged) {
        _loadSceneOperation->allowSceneActivation = true;
        _isSceneChanged = true;
    }
    if (_isSceneAcivationDelayStarted) {
        _sceneActivationDelay -= engine::Time::deltaTime();
        if (_sceneActivationDelay <= 0.0f) {
            if (GameOnLoadMenu* screen = Screen()) screen->SetProgress(1.0f);
            GetMachine<InitMainState>()->ChangeState<InitializeSceneWithData>();
            return;
        }
    }
    if (GameOnLoadMenu* screen = Screen()) screen->SetProgress(Progress());
}

// The loading screen is left showing: it covers InitializeSceneWithData too, and
// WaitForSceneToInitialize hides it in its Exit.
void LoadGameOnScene::Exit() { _subscriptions.Clear(); }

void LoadGameOnScene::OnSceneLoaded(engine::Scene& scene) {
    if (scene.name() == GameOnMainState::kMatchSceneName) _isSceneAcivationDelayStarted = true;
}

// Adds up both countdowns over their 4 s total. With 1.5 s of the first left the result is 1.5 / 4
// = 0.375; with the scene in and 0.5 s of the second left it is 3.5 / 4 = 0.875. A slow load holds
// it at 0.75, and the clamps to zero keep an overrun from going past 1.
float LoadGameOnScene::Progress() const {
    const float waited = kLeastWait - std::max(waitTime, 0.0f);
    const float settled = _isSceneAcivationDelayStarted
                              ? LoadGameOnScene::kActivationDelay - std::max(_sceneActivationDelay, 0.0f)
                              : 0.0f;
    return (waited + settled) / (kLeastWait + LoadGameOnScene::kActivationDelay);
}

}  // namespace game_manager::game_on::init
