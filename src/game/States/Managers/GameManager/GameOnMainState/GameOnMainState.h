#pragma once
// The match. For now this state does only the hand-over: on entering it builds the two
// match-time team records from the choices on the controller (the computer's team is the
// away team, the player's the home team), looks up both difficulty records for the
// match-day level, loads the match scene in place of the menu scene (the objects that
// survive loads stay), and as soon as the scene is there calls the match controller's Init
// and Invoke_OnInitialize. What follows (the go signal, pause, half time, the end) is
// driven by whoever listens to OnMatchHandedOver; the in-match screens come later.

#include <memory>

#include "engine/core/Event.h"
#include "game/States/Managers/GameManager/GameManagerState.h"

namespace engine {
class AsyncSceneLoad;
}
class InGameScriptableTeam;
class MatchManager;
struct MatchDifficultyTeamParam;

namespace game_manager {

class GameOnMainState : public GameManagerState {
public:
    static constexpr const char* kMatchSceneName = "GameOnScene";

    // Raised once per entry, right after the match controller has been initialised.
    engine::Event<MatchManager&> OnMatchHandedOver;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    // What this entry hands (or handed) to the match.
    std::shared_ptr<InGameScriptableTeam> AwayTeamData;
    std::shared_ptr<InGameScriptableTeam> HomeTeamData;
    const MatchDifficultyTeamParam* CpuMatchDifficultyParams = nullptr;
    const MatchDifficultyTeamParam* UserMatchDifficultyParams = nullptr;
    bool IsMatchHandedOver() const { return _handedOver; }

private:
    bool BuildMatchData();
    void HandOver();

    std::shared_ptr<engine::AsyncSceneLoad> _loadSceneOperation;
    bool _handedOver = false;
};

}  // namespace game_manager
