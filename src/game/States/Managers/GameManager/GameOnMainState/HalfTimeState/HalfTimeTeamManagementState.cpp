#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeTeamManagementState.h"

namespace game_manager::game_on {

// The half-time machine starts at its information screen and goes back to it.
void HalfTimeTeamManagementState::OnClickBack() {
    IFSM& halfTime = *Machine();
    halfTime.ChangeState(halfTime.States().KeyOf(halfTime.InitialState()));
}

}  // namespace game_manager::game_on
