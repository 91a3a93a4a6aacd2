/*
 * Sets the decision interval from the owning team, then registers nine states and starts in
 * InitMainState. Owner is dereferenced here, so Awake must have bound it and the object must carry
 * a Team. Setting the interval also starts the periodic loop if the value is above zero and none
 * runs yet; a further StartManualExecute then finds that loop running and starts no second one.
 */
#include "game/StateMachines/TeamFSM.h"

#include "game/Entities/Team.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/CornerKickMainState.h"
#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/GoalKickMainState/GoalKickMainState.h"
#include "game/States/Entities/Team/InitMainState/InitMainState.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Entities/Team/ThrowInMainState/ThrowInMainState.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"

void TeamFSM::AddStates() {
    MonoFSM<Team>::AddStates();
    // The team's periodic decisions run at its AI interval, set by Team::Init before the
    // team object came to life.
    SetUpdateFrequency(Owner->AiUpdateFrequency());

    AddState<team::AttackMainState>();
    AddState<team::CornerKickMainState>();
    AddState<team::CounterKickMainState>();
    AddState<team::GoalKickMainState>();
    AddState<team::InitMainState>();
    AddState<team::DefendMainState>();
    AddState<team::KickOffMainState>();
    AddState<team::ThrowInMainState>();
    AddState<team::WaitMainState>();

    // Needs the registration above, or the lookup raises an error.
    SetInitialState<team::InitMainState>();
}
