/*
 * Polls the threat test on each Execute and switches the top machine, which leaves the whole idle
 * state.
 */
#include "game/States/Entities/GoalKeeper/IdleMainState/CheckIfIHaveToTendGoal.h"

#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"

namespace goalkeeper::idle {

void CheckIfIHaveToTendGoal::Execute() {
    if (Owner()->IsBallPositionThreateningGoal()) SuperMachine()->ChangeState<ProtectGoalMainState>();
}

}  // namespace goalkeeper::idle
