#pragma once
// The game as a player starts it: the start-up screen (build index 0), which loads the menu
// scene (build index 1) with the application controller, its machine and every menu on
// objects that survive scene loads; the match scene is loaded by name when a match starts.
// It needs no window: with one, the window runner draws it and feeds it input; without,
// tests drive it by clicking its controls.

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Engine;
}
class GameManager;
class MatchManager;

class Application {
public:
    static constexpr const char* kStartSceneName = "StartScene";
    static constexpr const char* kMenuSceneName = "MenuScene";

    // Readies `engine` (physics, animator, the scene components, the three scenes) and
    // loads the start-up screen.
    explicit Application(engine::Engine& engine);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Registers the scenes in build order and the components, and adds the physics and
    // animator modules. Idempotent.
    static void PrepareEngine(engine::Engine& engine);

    // The controller once the menu scene is up, else nullptr.
    static GameManager* Controller();

    // Call after each frame: follows the match hand-over and the end of the match state.
    void AfterFrame();

    // A match has been handed over to the freshly loaded match scene (raised from AfterFrame
    // of the frame in which it happened).
    engine::Event<MatchManager&> onMatchStarted;
    // The machine has left the match state, or restarted it, which ends one match and
    // loads the next (raised from AfterFrame). Whatever watched the match lets go here:
    // the next match load frees its objects.
    engine::Event<> onMatchLeft;

private:
    void Follow(GameManager& controller);

    engine::Engine& engine_;
    GameManager* followed_ = nullptr;
    engine::EventToken handOverToken_ = 0;
    MatchManager* handedOver_ = nullptr;
    bool inMatch_ = false;
    // Which entry into the match state (a restart is a new one).
    int matchEntry_ = 0;
};
