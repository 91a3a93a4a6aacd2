#pragma once
// Half time: the score with the teams' full names and the first half's figures, with the
// second half to start, team management and restart. The on-screen controls stay hidden.

#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on {

class HalfTimeState : public GameOnHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

    // Team management at half time; it comes back to the half-time menu on its back button.
    void OpenTeamManagement();
};

}  // namespace game_manager::game_on
