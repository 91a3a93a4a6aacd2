/*
 * Counts a fixed wait down by frame time, then leaves the nested machine for idle; unlike the
 * recovery under KickBallMainState, it checks no animation layer.
 */
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/RecoverFromKick.h"

#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/Utilities/Globals.h"

namespace goalkeeper::put_ball_back_into_play {

void RecoverFromKick::Enter() { waitTime = Globals::RecoverFromKickWaitTime; }

void RecoverFromKick::Execute() {
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) SuperMachine()->ChangeState<IdleMainState>();
}

}  // namespace goalkeeper::put_ball_back_into_play
