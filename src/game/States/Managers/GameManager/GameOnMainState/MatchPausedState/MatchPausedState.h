#pragma once
// The pause: the match is asked to pause and, once it has (game time frozen), the pause
// menu shows the score line with resume, team management, restart and quit.

#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on {

class MatchPausedState : public GameOnHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

    // Team management from the pause menu; it comes back to the pause menu on its back
    // button.
    void OpenTeamManagement();
};

}  // namespace game_manager::game_on
