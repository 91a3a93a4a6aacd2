/*
 * Waits on the opponent's kick-off event and, when it comes, sends the team's outer machine into
 * open-play defence, which leaves the whole kick-off phase.
 */
#include "game/States/Entities/Team/KickOffMainState/WaitForKickOff.h"

#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::kick_off {

void WaitForKickOff::Enter() {
    _subscriptions.Add<&WaitForKickOff::Instance_OnOppTakeKickOff>(Owner()->Opponent()->OnTakeKickOff, this);
}

void WaitForKickOff::Exit() { _subscriptions.Clear(); }

void WaitForKickOff::Instance_OnOppTakeKickOff() { SuperMachine()->ChangeState<DefendMainState>(); }

}  // namespace team::kick_off
