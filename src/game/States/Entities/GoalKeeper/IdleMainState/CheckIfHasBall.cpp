/*
 * A pass-through choice made wholly in Enter: HasBall at that moment leads to HoldBall, otherwise
 * to CheckIfIHaveToTendGoal, with nothing run per frame.
 */
#include "game/States/Entities/GoalKeeper/IdleMainState/CheckIfHasBall.h"

#include "game/States/Entities/GoalKeeper/IdleMainState/CheckIfIHaveToTendGoal.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"

namespace goalkeeper::idle {

void CheckIfHasBall::Enter() {
    if (Owner()->HasBall)
        Machine()->ChangeState<HoldBall>();
    else
        Machine()->ChangeState<CheckIfIHaveToTendGoal>();
}

}  // namespace goalkeeper::idle
