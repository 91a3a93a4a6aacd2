/*
 * Registers the sub-states of a throw-in and starts with the line-up, so the taking and the
 * defending team enter the same way and part only afterwards.
 */
#include "game/States/Entities/Team/ThrowInMainState/ThrowInMainState.h"

#include "game/States/Entities/Team/ThrowInMainState/DefendThrowIn.h"
#include "game/States/Entities/Team/ThrowInMainState/PrepareForThrowIn.h"
#include "game/States/Entities/Team/ThrowInMainState/TakeThrowIn.h"

namespace team {

void ThrowInMainState::AddStates() {
    TeamHState::AddStates();
    AddState<throw_in::DefendThrowIn>();
    AddState<throw_in::PrepareForThrowIn>();
    AddState<throw_in::TakeThrowIn>();
    SetInitialState<throw_in::PrepareForThrowIn>();
}

}  // namespace team
