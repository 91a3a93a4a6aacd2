/*
 * Runs a footballer's spell of supporting off the ball. Entering claims the spot and subscribes to
 * the player's events, a periodic tick either recomputes target and pace or sends the player home,
 * and leaving gives the spot back. UpdateSteering hands its results to the two sub-states, while
 * the event handlers swap the spot or move the outer machine to another main state. The spot has
 * to be set before every entry, because Exit drops it.
 */
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SupportAttackerMainState.h"

#include "game/Entities/Ball.h"
#include "game/Entities/SupportSpot.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SteerToSupportSpot.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/WaitAtSupportSpot.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

using engine::Vec3;

namespace infield {

void SupportAttackerMainState::AddStates() {
    AddState<support_attacker::SteerToSupportSpot>();
    AddState<support_attacker::WaitAtSupportSpot>();
    SetInitialState<support_attacker::SteerToSupportSpot>();
}

void SupportAttackerMainState::Enter() {
    // The steering sub-state starts with what it kept from the last support run; the values
    // for this spot reach it on the next periodic tick.
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    // Without a spot nothing is claimed, and UpdateSteering returns early, so the sub-states keep
    // whatever target they had.
    if (_supportSpot) _supportSpot->SetIsPickedOut(owner);

    // These last until Exit clears them, so entering again does not stack a second set of
    // handlers.
    _subscriptions.Add<&SupportAttackerMainState::Instance_OnBecameTheClosestPlayerToBall>(
        owner->OnBecameTheClosestPlayerToBall, this);
    _subscriptions.Add<&SupportAttackerMainState::Instance_OnGoToSupportSpot>(owner->OnGoToSupportSpot, this);
    _subscriptions.Add<&SupportAttackerMainState::Instance_OnInstructedToReceiveBall>(owner->OnInstructedToReceiveBall,
                                                                                      this);
    _subscriptions.Add<&SupportAttackerMainState::Instance_OnNoSupportSpotFound>(owner->OnNoSupportSpotFound, this);
    _subscriptions.Add<&SupportAttackerMainState::Instance_OnTeamLostControl>(owner->OnTeamLostControl, this);
    _subscriptions.Add<&SupportAttackerMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);

    UpdateSteering();
}

void SupportAttackerMainState::ManualExecute() {
    InFieldPlayerHState::ManualExecute();
    Player* owner = Owner();
    // A supporter that has drifted out of its area goes back to its place in the formation.
    if (owner->IsPositionWithinWanderRadius(owner->Position()))
        UpdateSteering();
    else
        SuperMachine()->ChangeState<GoToHomeMainState>();
}

void SupportAttackerMainState::Exit() {
    InFieldPlayerHState::Exit();
    // Release has to come before the pointer is cleared, or the spot would stay claimed by a
    // player who has left it.
    if (_supportSpot) _supportSpot->SetIsNotPickedOut();
    _supportSpot = nullptr;

    _subscriptions.Clear();
}

void SupportAttackerMainState::UpdateSteering() {
    if (!_supportSpot) return;
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    const Vec3 target = _supportSpot->Position();

    // How long a short pass from where the ball is would take to reach the spot, against how
    // long the footballer needs to jog there.
    const float power = ball->FindPower(ball->Position(), target, owner->BallShortPassArriveVelocity());
    const float passTime = ball->TimeToCoverDistance(ball->Position(), target, power, true);
    const float jogTime = Vec3::Distance(owner->Position(), target) / owner->ActualJogSpeed;
    // With the spot 14 units away and a jog speed of 3.5, jogging takes 4 s: a pass time of 2 s
    // means a sprint, one of 5 s a jog. Equal times also give a jog.
    const float speed = passTime < jogTime ? owner->ActualSprintSpeed : owner->ActualJogSpeed;

    auto* steer = GetState<support_attacker::SteerToSupportSpot>();
    // The exact float comparison holds because speed is a plain copy of one of the two values.
    steer->SetIsSprinting(speed == owner->ActualSprintSpeed);
    steer->SetSteeringSpeed(speed);
    steer->SetSteeringTarget(target);
    // The waiting state gets the same target, so it too knows where the spot is now.
    GetState<support_attacker::WaitAtSupportSpot>()->SetSteeringTarget(target);
}

void SupportAttackerMainState::Instance_OnBecameTheClosestPlayerToBall() {
    SuperMachine()->ChangeState<ChaseBallMainState>();
}

void SupportAttackerMainState::Instance_OnGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot) {
    // Swap spots; the next periodic tick steers to the new one.
    if (_supportSpot) _supportSpot->SetIsNotPickedOut();
    // The old spot was released first, so being sent to the same spot again still ends with it
    // claimed.
    _controllingPlayer = controllingPlayer;
    _supportSpot = supportSpot;
    if (_supportSpot) _supportSpot->SetIsPickedOut(Owner());
}

void SupportAttackerMainState::Instance_OnInstructedToReceiveBall(float ballTime, Vec3 position) {
    // The pass data goes in before the switch, because the receiving state gives up and chases the
    // ball once its waiting time is not above zero. A ballTime of 2 s gives it 7 s.
    SuperMachine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    SuperMachine()->ChangeState<ReceiveBallMainState>();
}

void SupportAttackerMainState::Instance_OnNoSupportSpotFound() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

void SupportAttackerMainState::Instance_OnTeamLostControl() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

void SupportAttackerMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace infield
