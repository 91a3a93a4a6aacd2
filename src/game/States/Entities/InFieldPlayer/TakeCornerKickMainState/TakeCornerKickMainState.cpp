/*
 * Builds the corner as a small machine of three steps, pause, kick and recovery, starting with the
 * pause. While it is active, a wait instruction replaces the whole main state, whichever step is
 * running.
 */
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"

#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/AutomaticTakeCornerKick.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/PrepareToTakeCornerKick.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/RecoverFromKick.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield {

void TakeCornerKickMainState::AddStates() {
    AddState<take_corner_kick::PrepareToTakeCornerKick>();
    AddState<take_corner_kick::AutomaticTakeCornerKick>();
    AddState<take_corner_kick::RecoverFromKick>();
    SetInitialState<take_corner_kick::PrepareToTakeCornerKick>();
}

void TakeCornerKickMainState::Enter() {
    InFieldPlayerHState::Enter();
    _subscriptions.Add<&TakeCornerKickMainState::Instance_OnInstructedToWait>(Owner()->OnInstructedToWait, this);
}

void TakeCornerKickMainState::Exit() {
    InFieldPlayerHState::Exit();
    // Without this, a wait instruction would still reach this state after the footballer had moved
    // on to another one.
    _subscriptions.Clear();
}

void TakeCornerKickMainState::Instance_OnInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace infield
