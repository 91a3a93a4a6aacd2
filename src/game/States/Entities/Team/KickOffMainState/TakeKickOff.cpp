#include "game/States/Entities/Team/KickOffMainState/TakeKickOff.h"

#include "engine/core/Time.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/TakeKickOffMainState/TakeKickOffMainState.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace team::kick_off {

void TakeKickOff::Enter() {
    Player* taker = ControllingPlayer->Player;
    executed = false;
    _subscriptions.Add<&TakeKickOff::Instance_OnTakeKickOff>(taker->OnTakeKickOff, this);
    _subscriptions.Add<&Player::Invoke_OnInstructedToTakeKickOff>(InstructPlayerToTakeKickOff, taker);
}

void TakeKickOff::Execute() {
    if (!executed) {
        waitTime -= engine::Time::deltaTime();
        if (waitTime <= 0.0f) {
            executed = true;
            ActionUtility::Invoke_Action(InstructPlayerToTakeKickOff);
        }
        return;
    }
    // Only a waiting footballer hears the kick-off instruction. One that was still busy
    // when it went out would leave the whole match standing at the centre spot, so it is
    // told to wait and instructed again until it takes the kick-off.
    if (TakerMissedInstruction()) {
        Player* taker = ControllingPlayer->Player;
        taker->Invoke_OnInstructedToWait();
        ActionUtility::Invoke_Action(InstructPlayerToTakeKickOff);
    }
}

void TakeKickOff::Exit() {
    Player* taker = ControllingPlayer->Player;
    _subscriptions.Clear();
    taker->SetHomePosition(ControllingPlayer->CurrentHomePosition);
}

bool TakeKickOff::TakerMissedInstruction() const {
    const Player& taker = *ControllingPlayer->Player;
    // Without a machine there is nothing to tell about the taker's readiness.
    if (!taker.InFieldPlayerFSM) return false;
    return !taker.InFieldPlayerFSM->IsCurrentState<infield::TakeKickOffMainState>();
}

void TakeKickOff::Instance_OnTakeKickOff() {
    Team* team = Owner();
    // Leaving for the attack exits this sub-state; the opponent and the match hear of the
    // kick-off only afterwards.
    SuperMachine()->ChangeState<AttackMainState>();
    ActionUtility::Invoke_Action(team->OnTakeKickOff);
}

}  // namespace team::kick_off
