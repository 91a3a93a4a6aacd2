/*
 * Sets up the nested machine of the opening phase, which starts in Initialize and moves to
 * WaitForMatchOnInstruction once both teams have reported.
 */
#include "game/States/Managers/MatchManager/InitMainState/InitMainState.h"

#include "game/States/Managers/MatchManager/InitMainState/Initialize.h"
#include "game/States/Managers/MatchManager/InitMainState/WaitForMatchOnInstruction.h"

namespace match {

void InitMainState::AddStates() {
    AddState<init::Initialize>();
    AddState<init::WaitForMatchOnInstruction>();
    SetInitialState<init::Initialize>();
}

}  // namespace match
