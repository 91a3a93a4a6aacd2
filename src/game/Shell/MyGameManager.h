#pragma once
// The walk-out cut-scene of the match scene: four shots of five seconds each (Scene1 to
// Scene4, each its own camera and set), the walk-out music, the overlay panels and the skip
// button, and the kick-off held back until it is over (the kick-off wait reads
// isSceneplaying, at most 19 s).
//
//   MyGameManager* cutScene = MyGameManager::Instance();   // on a loaded match scene
//   cutScene->StratCutscenefrom1();
//   cutScene->ShowkitMenuPlayer();   // the CPU-slot team's kit and flag
//   cutScene->ShowkitMenuAI();       // the user-slot team's
//
// The shots are timed by a task of this component on scaled game time, so a fixed-step run
// plays them in exactly 20 s of game time. The skip button is bound to SkipButtonPressed
// when the component wakes.

#include <vector>

#include "engine/core/Tasks.h"
#include "game/Shell/ShellInstance.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class FigureRenderer;
class FlagRenderer;
class GameManager;
struct ImageLook;
struct KitLook;

class MyGameManager : public ShellInstance<MyGameManager> {
public:
    static constexpr float kShotSeconds = 5.0f;
    static constexpr int kShots = 4;
    static constexpr int kWalkOutThemeSoundId = 7;

    // --- authored ---
    engine::GameObject* SkipButton = nullptr;
    // The on-screen touch controls; hidden until the cut-scene has ended.
    engine::GameObject* MainController = nullptr;
    engine::GameObject* StartscenePanel = nullptr;
    engine::GameObject* RandomTeamDetails = nullptr;
    engine::GameObject* MainScene = nullptr;
    engine::GameObject* Scene1 = nullptr;
    engine::GameObject* Scene2 = nullptr;
    engine::GameObject* Scene3 = nullptr;
    engine::GameObject* Scene4 = nullptr;
    engine::Camera* MainCam = nullptr;
    // Dressed as the CPU-slot team (the player-side renderers, as the selection screens
    // call them) and as the user-slot team.
    std::vector<FigureRenderer*> playerKitmesh;
    std::vector<FigureRenderer*> AIKitmesh;
    std::vector<FlagRenderer*> PlayerFlagsMeshes;
    std::vector<FlagRenderer*> AIFlagsMeshes;

    // --- state ---
    // True from construction until the cut-scene has ended.
    bool isSceneplaying = true;
    // 0 before the cut-scene, n while shot n shows, 5 once it has ended.
    float stepscount = 0.0f;
    // The application controller, found at creation (none in a quick match).
    GameManager* _gameManager = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Plays the cut-scene from its first shot (again from the start if it was running).
    void StratCutscenefrom1();
    // Skips the shot showing now: shots 1 to 3 go on with the next shot for a full five
    // seconds, shot 4 ends the cut-scene at once; before the start and after the end it
    // does nothing.
    void SkipButtonPressed();
    // Dresses the CPU-slot renderers in that team's chosen kit and flag, and the user-slot
    // ones in the user's.
    void ShowkitMenuPlayer();
    void ShowkitMenuAI();

    // What the tap that starts a match does to the shell, for whatever drives a match
    // without the application's screens (the headless runner, the quick match, tools):
    // the cut-scene from its first shot, its figures and flags dressed. False when the
    // loaded scenes have no cut-scene.
    static bool StartWalkOut();

    // The shot showing now (1 to 4), or 0.
    int CurrentShot() const;
    bool IsSequenceRunning() const;

private:
    engine::Task Sequence(int fromShot);
    void StartSequence(int fromShot);
    void StopSequence();
    // The actions of the step that starts shot n (1 to 4), and of the end.
    void EnterShot(int shot);
    void End();
    void ShowShot(int shot);
    engine::GameObject* Shot(int shot) const;

    struct SlotLook;
    bool FindSlotLook(bool cpuSlot, SlotLook& out) const;
    void Dress(bool cpuSlot, const std::vector<FigureRenderer*>& kits, const std::vector<FlagRenderer*>& flags);

    engine::TaskHandle _sequence;
    engine::EventToken _skipToken;
    bool _skipBound = false;
};
