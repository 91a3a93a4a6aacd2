#pragma once
// Team management before the match, in the pre-match screens; back returns to the match
// information.

#include "game/States/Managers/GameManager/TeamManagementState.h"

namespace game_manager::prepare {

class PreMatchTeamManagement : public TeamManagementState {
public:
    void Enter() override;
    void Exit() override;

protected:
    PreMatchTeamManagementSubMenu* Screen() const override;
    void OnClickBack() override;
};

}  // namespace game_manager::prepare
