/*
 * Relays what the animator reports to the footballer and its state machine. Clip events arrive as
 * strings and are matched to methods, while the IK and root-motion passes go to the one machine
 * picked by player type on each call. Without an owner or a machine a relay does nothing.
 */
#include "game/Entities/AnimationRelays/PlayerAnimationEvents.h"

#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"

namespace {
// The machine that drives this kind of footballer (the other one, if present, is idle).
IFSM* ActiveMachine(const Player* owner) {
    if (!owner) return nullptr;
    return owner->PlayerType() == PlayerTypes::InFieldPlayer ? owner->InFieldPlayerFSM : owner->GoalKeeperFSM;
}
}  // namespace

void PlayerAnimationEvents::Invoke_InteractWithBall() {
    if (Owner) Owner->Invoke_OnInstructedToInteractWithBall();
}

void PlayerAnimationEvents::GoToIdleState() {
    if (!Owner || Owner->PlayerType() != PlayerTypes::Goalkeeper || !Owner->GoalKeeperFSM) return;
    Owner->GoalKeeperFSM->ChangeState<goalkeeper::IdleMainState>();
}

bool PlayerAnimationEvents::OnAnimationEvent(const std::string& function, const engine::AnimationEvent& /*event*/) {
    if (function == "Invoke_InteractWithBall") {
        Invoke_InteractWithBall();
        return true;
    }
    if (function == "GoToIdleState") {
        GoToIdleState();
        return true;
    }
    // False means the name is not handled here; a known name gives true even when there was no
    // owner to pass it to.
    return false;
}

void PlayerAnimationEvents::OnAnimatorIK(int layerIndex) {
    if (IFSM* machine = ActiveMachine(Owner)) machine->OnAnimatorExecuteIK(layerIndex);
}

void PlayerAnimationEvents::OnAnimatorMove() {
    if (IFSM* machine = ActiveMachine(Owner)) machine->OnAnimatorExecuteMove();
}
