/*
 * Builds the nested machine of an interception: three child states, entered at the one that
 * decides between the other two. MoveToInterceptPoint ends the interception itself, switching the
 * outer machine to ProtectGoalMainState or IdleMainState through SuperMachine().
 */
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"

#include "game/States/Entities/GoalKeeper/InterceptShotMainState/CheckIfIShouldDiveOrMoveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/DiveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/MoveToInterceptPoint.h"

namespace goalkeeper {

void InterceptShotMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<intercept_shot::CheckIfIShouldDiveOrMoveToInterceptPoint>();
    AddState<intercept_shot::DiveToInterceptPoint>();
    AddState<intercept_shot::MoveToInterceptPoint>();
    SetInitialState<intercept_shot::CheckIfIShouldDiveOrMoveToInterceptPoint>();
}

}  // namespace goalkeeper
