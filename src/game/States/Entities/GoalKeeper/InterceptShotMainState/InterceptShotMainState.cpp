#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"

#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"

namespace goalkeeper {

void InterceptShotMainState::Enter() { Machine()->ChangeState<ProtectGoalMainState>(); }

}  // namespace goalkeeper
