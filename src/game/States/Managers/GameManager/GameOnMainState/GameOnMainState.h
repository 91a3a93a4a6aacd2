#pragma once
// The match: the match scene is loaded, handed the two teams, started on a tap and played,
// with the pause menu, half time and the full-time screens on the way, until the player
// quits to the home screen or restarts (the whole state again, with a fresh match scene
// and new match-time records from the same choices). Leaving keeps the match scene loaded
// behind the menus, asleep, until the next match replaces it.

#include <memory>

#include "engine/core/Event.h"
#include "game/States/Managers/GameManager/GameManagerState.h"

class InGameScriptableTeam;
class MatchManager;
struct MatchDifficultyTeamParam;

namespace game_manager {

class GameOnMainState : public GameManagerHState {
public:
    static constexpr const char* kMatchSceneName = "GameOnScene";

    // Raised once per entry, right after the match controller has been initialised.
    engine::Event<MatchManager&> OnMatchHandedOver;

    void AddStates() override;
    void Enter() override;
    void Exit() override;

    // Off: the player's team plays itself too, and the match is watched (the on-screen
    // controls stay hidden). Kept from match to match.
    bool IsHomeTeamUserControlled = true;

    // What this entry hands (or handed) to the match.
    std::shared_ptr<InGameScriptableTeam> AwayTeamData;
    std::shared_ptr<InGameScriptableTeam> HomeTeamData;
    const MatchDifficultyTeamParam* CpuMatchDifficultyParams = nullptr;
    const MatchDifficultyTeamParam* UserMatchDifficultyParams = nullptr;
    // The match controller of this entry's match scene, once it has been handed the match.
    MatchManager* Match() const;
    bool IsMatchHandedOver() const { return Match() != nullptr; }
    void SetHandedOver(MatchManager& match);
    // Counts the entries of the run: each is a match of its own.
    int Entry() const { return _entries; }

    // The buttons of the match screens: the time scale back to 1, then the home screen, or
    // this state again from the start.
    void Quit();
    void Restart();

private:
    void PutMatchSceneToSleep();

    engine::WeakRef<MatchManager> _match;
    int _entries = 0;
};

}  // namespace game_manager
