/*
 * Registers four states, starting in WaitMainState, and initialises on waking, with Start as the
 * fallback when no state is current.
 */
#include "game/StateMachines/MatchManagerFSM.h"

#include "game/Managers/MatchManager.h"
#include "game/States/Managers/MatchManager/InitMainState/InitMainState.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/MatchOverMainState/MatchOverMainState.h"
#include "game/States/Managers/MatchManager/WaitMainState/WaitMainState.h"

void MatchManagerFSM::AddStates() {
    AddState<match::InitMainState>();
    AddState<match::MatchOnMainState>();
    AddState<match::MatchOverMainState>();
    AddState<match::WaitMainState>();
    SetInitialState<match::WaitMainState>();
}

void MatchManagerFSM::Awake() {
    // Binds Owner, which has to be there before initialisation.
    MonoFSM<MatchManager>::Awake();
    if (!CurrentState()) Initialize();
}

void MatchManagerFSM::Start() {
    // The base Start initialises unconditionally; this test avoids a second run after Awake.
    if (!CurrentState()) Initialize();
}
