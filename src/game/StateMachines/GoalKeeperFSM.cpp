/*
 * Registers the goalkeeper's ten states and picks the one it starts in. Chasing the ball is a
 * machine of its own that registers its sub-states in its own AddStates, so they do not appear
 * here. Transitions name a state class and look it up by key, which means a state has to be in
 * this list to be reached from this level.
 */
#include "game/StateMachines/GoalKeeperFSM.h"

#include "game/Entities/Player.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/InitMainState/InitMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/KickBallMainState.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/PutBallBackIntoPlayMainState.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

// Registration order is the order the states are enumerated in (debug views list them so).
void GoalKeeperFSM::AddStates() {
    MonoFSM<Player>::AddStates();

    AddState<goalkeeper::ChaseBallMainState>();
    AddState<goalkeeper::GoToHomeMainState>();
    AddState<goalkeeper::IdleMainState>();
    // The namespace matters: the infield and team states also have an InitMainState, and keys
    // belong to classes, not to bare names.
    AddState<goalkeeper::InitMainState>();
    AddState<goalkeeper::InterceptShotMainState>();
    AddState<goalkeeper::KickBallMainState>();
    AddState<goalkeeper::PutBallBackIntoPlayMainState>();
    AddState<goalkeeper::TakeGoalKickMainState>();
    AddState<goalkeeper::ProtectGoalMainState>();
    AddState<goalkeeper::WaitMainState>();

    // Comes last because an unregistered state cannot be looked up.
    SetInitialState<goalkeeper::InitMainState>();
}
