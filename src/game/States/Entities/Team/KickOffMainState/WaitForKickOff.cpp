/*
 * Subscribes to the opponent's kick-off on entry and unsubscribes on exit, so the event can send
 * the team's top machine to defend only while this state is current.
 */
#include "game/States/Entities/Team/KickOffMainState/WaitForKickOff.h"

#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::kick_off {

void WaitForKickOff::Enter() {
    Owner()->Opponent()->OnTakeKickOff.Add<&WaitForKickOff::Instance_OnOppTakeKickOff>(this);
}

void WaitForKickOff::Exit() {
    Owner()->Opponent()->OnTakeKickOff.Remove<&WaitForKickOff::Instance_OnOppTakeKickOff>(this);
}

void WaitForKickOff::Instance_OnOppTakeKickOff() { SuperMachine()->ChangeState<DefendMainState>(); }

}  // namespace team::kick_off
