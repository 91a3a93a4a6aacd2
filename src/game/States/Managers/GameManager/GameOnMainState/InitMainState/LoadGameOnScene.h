#pragma once
// The loading screen. The match scene is built in the background with its activation held
// back; it is let in no sooner than 3 s after the screen came up, and the screen stays 1 s
// more once it is in, however fast the load was. Taps and keys do nothing here.

#include <memory>

#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace engine {
class AsyncSceneLoad;
class Scene;
}  // namespace engine

namespace game_manager::game_on::init {

class LoadGameOnScene : public GameOnState {
public:
    // Seconds the match scene runs, once it is in, before the match is handed over (the
    // headless runner keeps the same pause, so that its matches are the application's).
    static constexpr float kActivationDelay = 1.0f;
    // Activation has been allowed.
    bool _isSceneChanged = false;
    // Seconds left before activation is allowed.
    float waitTime = 3.0f;
    std::shared_ptr<engine::AsyncSceneLoad> _loadSceneOperation;
    // The match scene is in.
    bool _isSceneAcivationDelayStarted = false;
    // Seconds left, once the scene is in, before going on.
    float _sceneActivationDelay = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    // How much of the screen's least time has gone, 0 to 1.
    float Progress() const;
};

}  // namespace game_manager::game_on::init
