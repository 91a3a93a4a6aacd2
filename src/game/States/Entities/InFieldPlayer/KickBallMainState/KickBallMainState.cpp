/*
 * Runs a kick as a chain of sub-states: RotateToFaceTarget turns the footballer, CheckKickType
 * picks PassBall or ShootBall, and RecoverFromKick finally sends it home. If the turn takes longer
 * than 1.5 seconds, the chain is dropped for ControlBallMainState instead. From Enter to Exit the
 * team's ControllingPlayer is the kicker.
 */
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"

#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/CheckKickType.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/PassBall.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RecoverFromKick.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/RotateToFaceTarget.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/ShootBall.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield {

void KickBallMainState::AddStates() {
    AddState<kick_ball::CheckKickType>();
    AddState<kick_ball::PassBall>();
    AddState<kick_ball::RecoverFromKick>();
    AddState<kick_ball::RotateToFaceTarget>();
    AddState<kick_ball::ShootBall>();
    SetInitialState<kick_ball::RotateToFaceTarget>();
}

void KickBallMainState::Enter() {
    Player* owner = Owner();
    Ball::Instance()->Trap();
    _subscriptions.Add<&KickBallMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    owner->Team()->ControllingPlayer = owner;
    SetTrigger(owner, "Idle");
    // Left until last so that the ball is trapped and the team knows its kicker before the
    // sub-states start; RotateToFaceTarget can move on during its own Enter when the footballer
    // already faces the target.
    InFieldPlayerHState::Enter();
}

void KickBallMainState::Exit() {
    InFieldPlayerHState::Exit();
    Player* owner = Owner();
    _subscriptions.Clear();
    owner->Team()->ControllingPlayer = nullptr;
    ResetTrigger(owner, "Idle");
    ResetTrigger(owner, "PassBall");
}

void KickBallMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace infield
