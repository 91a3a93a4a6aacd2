#pragma once
// Team management in a pause, on the paused menu's team-management screen; back returns
// to the pause information.

#include "game/States/Managers/GameManager/GameOnMainState/InMatchTeamManagementState.h"

namespace game_manager::game_on {

class MatchTeamManagement : public InMatchTeamManagementState {
protected:
    void OnClickBack() override;
};

}  // namespace game_manager::game_on
