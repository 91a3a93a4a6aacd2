#include "game/States/Entities/GoalKeeper/KickBallMainState/KickBallMainState.h"

#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"

namespace goalkeeper {

void KickBallMainState::Enter() { Machine()->ChangeState<GoToHomeMainState>(); }

}  // namespace goalkeeper
