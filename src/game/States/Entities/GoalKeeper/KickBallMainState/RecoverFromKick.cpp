/*
 * Counts down a fixed wait, then checks the kick clip's layer every frame until both conditions
 * allow going home.
 */
#include "game/States/Entities/GoalKeeper/KickBallMainState/RecoverFromKick.h"

#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/Utilities/Globals.h"

namespace goalkeeper::kick_ball {

void RecoverFromKick::Enter() { waitTime = Globals::RecoverFromKickWaitTime; }

void RecoverFromKick::Execute() {
    waitTime -= engine::Time::deltaTime();
    // Without an animator the layer counts as at rest, so the wait alone decides.
    if (waitTime <= 0.0f && IsLayerAtRest(*Owner(), kBallActionsLayer))
        SuperMachine()->ChangeState<GoToHomeMainState>();
}

}  // namespace goalkeeper::kick_ball
