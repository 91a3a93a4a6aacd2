#pragma once
// Team management at half time, on the half-time menu's team-management screen; back
// returns to the half-time information.

#include "game/States/Managers/GameManager/GameOnMainState/InMatchTeamManagementState.h"

namespace game_manager::game_on {

class HalfTimeTeamManagementState : public InMatchTeamManagementState {
protected:
    void OnClickBack() override;
};

}  // namespace game_manager::game_on
