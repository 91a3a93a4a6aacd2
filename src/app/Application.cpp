/*
 * Loads the start-up screen, then after each frame compares the game's state machine with what it
 * saw the frame before and turns the differences into match-left and match-started events. The
 * match state's own hand-over event only stores a pointer; AfterFrame passes it on, so listeners
 * run once the frame is over.
 */
#include "Application.h"

#include "engine/core/Engine.h"
#include "engine/services/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/MatchLauncher.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"

using game_manager::GameOnMainState;

namespace {
GameOnMainState* GameOnState(GameManager& controller) {
    // The machine registers its states when it initialises, before its first frame.
    if (!controller.Fsm || !controller.Fsm->ContainsState(StateKey::Of<GameOnMainState>())) return nullptr;
    return controller.Fsm->GetState<GameOnMainState>();
}
}  // namespace

void Application::PrepareEngine(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.scenes();
    // Build order: the start-up screen first, the menu scene second, then the match.
    if (!scenes.IsRegistered(kStartSceneName))
        engine::RegisterSceneFile(scenes, kStartSceneName, engine::AssetPath("scenes/StartScene.json"));
    if (!scenes.IsRegistered(kMenuSceneName))
        engine::RegisterSceneFile(scenes, kMenuSceneName, engine::AssetPath("scenes/MenuScene.json"));
    MatchLauncher::PrepareEngine(engine);
}

Application::Application(engine::Engine& engine) : engine_(engine) {
    PrepareEngine(engine);
    engine.scenes().LoadScene(kStartSceneName);
}

Application::~Application() {
    // The subscribed callback captures this object, so it must go first; the controller is
    // dereferenced only while it is still the current instance.
    if (followed_ && GameManager::Instance() == followed_)
        if (GameOnMainState* state = GameOnState(*followed_)) state->OnMatchHandedOver.Remove(handOverToken_);
}

GameManager* Application::Controller() { return GameManager::Instance(); }

void Application::Follow(GameManager& controller) {
    GameOnMainState* state = GameOnState(controller);
    // followed_ stays unchanged here, so AfterFrame tries again next frame.
    if (!state) return;  // the machine has not set itself up yet
    followed_ = &controller;
    handOverToken_ = state->OnMatchHandedOver.Add([this](MatchManager& match) { handedOver_ = &match; });
}

void Application::AfterFrame() {
    GameManager* controller = Controller();
    if (!controller) return;
    if (controller != followed_) Follow(*controller);
    GameOnMainState* gameOn = GameOnState(*controller);
    const bool inMatch = gameOn && controller->Fsm->CurrentState() == gameOn;
    // The entry number exposes a restart: if it goes from 1 to 2 while inMatch stays true, the
    // match still counts as left.
    const int entry = gameOn ? gameOn->Entry() : 0;
    // A restart leaves the match state and enters it again within one frame.
    if (inMatch_ && (!inMatch || entry != matchEntry_)) {
        handedOver_ = nullptr;
        onMatchLeft.Invoke();
    }
    inMatch_ = inMatch;
    matchEntry_ = entry;
    if (MatchManager* match = handedOver_) {
        // Cleared before the call, so one hand-over is announced once.
        handedOver_ = nullptr;
        onMatchStarted.Invoke(*match);
    }
}
