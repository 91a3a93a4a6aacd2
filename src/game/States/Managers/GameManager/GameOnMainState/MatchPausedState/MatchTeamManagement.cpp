#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchTeamManagement.h"

namespace game_manager::game_on {

// The paused machine came here from its information screen.
void MatchTeamManagement::OnClickBack() { Machine()->GoToPreviousState(); }

}  // namespace game_manager::game_on
