/*
 * Chains two child states: PassBall makes the pass and changes to RecoverFromKick, which then
 * leaves this machine for GoToHomeMainState through SuperMachine().
 */
#include "game/States/Entities/GoalKeeper/KickBallMainState/KickBallMainState.h"

#include "game/States/Entities/GoalKeeper/KickBallMainState/PassBall.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/RecoverFromKick.h"

namespace goalkeeper {

void KickBallMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<kick_ball::PassBall>();
    AddState<kick_ball::RecoverFromKick>();
    SetInitialState<kick_ball::PassBall>();
}

}  // namespace goalkeeper
