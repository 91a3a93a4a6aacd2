/*
 * Keeps an infield player idle, with steering and tracking off, until one of its owner's events
 * gives it something to do. Enter subscribes to those events and Exit drops them, so this state
 * reacts only while it is the current one. Each handler turns one event into a change of state.
 * Where the event carries data, the handler gives it to the target state before making the change.
 */
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SupportAttackerMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SupportCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeKickOffMainState/TakeKickOffMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"

namespace infield {

void WaitMainState::Initialize() {
    InFieldPlayerState::Initialize();
    // These two are looked up once and kept because their handlers pass them data before each
    // change; the receive-ball handler looks its state up when the event comes.
    _pickOutThreatMainState = Machine()->GetState<PickOutThreatMainState>();
    _supportAttackerMainState = Machine()->GetState<SupportAttackerMainState>();
}

void WaitMainState::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Idle");
    // Steering or tracking left on by the previous state would keep moving or turning the player
    // while it is meant to stand still.
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();

    // Each subscription made from here on is undone by the Clear in Exit; without that pairing, a
    // second Enter would register every handler twice and one event would run it two times.
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToDefendCornerKick>(owner->OnInstructedToDefendCornerKick,
                                                                                this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToGoToHome>(owner->OnInstructedToGoToHome, this);
    _subscriptions.Add<&WaitMainState::Instance_OnGoToSupportSpot>(owner->OnGoToSupportSpot, this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToReceiveBall>(owner->OnInstructedToReceiveBall, this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToSupportCornerKick>(owner->OnInstructedToSupportCornerKick,
                                                                                 this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToTakeCornerKick>(owner->OnInstructedToTakeCornerKick,
                                                                              this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToTakeKickOff>(owner->OnInstructedToTakeKickOff, this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToTakeThrowIn>(owner->OnInstructedToTakeThrowIn, this);
    _subscriptions.Add<&WaitMainState::Instance_OnTrackThreat>(owner->OnTrackThreat, this);
}

void WaitMainState::Exit() {
    Player* owner = Owner();
    // Withdraws an "Idle" trigger the animator has not used yet, so that it cannot pull the next
    // state's animation back to idle.
    ResetTrigger(owner, "Idle");

    _subscriptions.Clear();
}

void WaitMainState::Instance_OnInstructedToDefendCornerKick() { Machine()->ChangeState<DefendCornerKickMainState>(); }

void WaitMainState::Instance_OnInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void WaitMainState::Instance_OnGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot) {
    // Both values go in before ChangeState, so that the support state already has this event's
    // player and spot when it is entered, not those of an earlier run.
    _supportAttackerMainState->SetControllingPlayer(controllingPlayer);
    _supportAttackerMainState->SetSupportSpot(supportSpot);
    Machine()->ChangeState<SupportAttackerMainState>();
}

void WaitMainState::Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    // The flight time and the target must be in place before the change, for the same reason as
    // with the support spot.
    Machine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    Machine()->ChangeState<ReceiveBallMainState>();
}

void WaitMainState::Instance_OnInstructedToSupportCornerKick() { Machine()->ChangeState<SupportCornerKickMainState>(); }

// The team's TakeCornerKick state checks whether the taker has reached this target state. If the
// instruction came while the player was in another state, the team tells it to wait and then
// repeats the instruction, which is heard here.
void WaitMainState::Instance_OnInstructedToTakeCornerKick() { Machine()->ChangeState<TakeCornerKickMainState>(); }

void WaitMainState::Instance_OnInstructedToTakeKickOff() { Machine()->ChangeState<TakeKickOffMainState>(); }

void WaitMainState::Instance_OnInstructedToTakeThrowIn() { Machine()->ChangeState<TakeThrowInMainState>(); }

void WaitMainState::Instance_OnTrackThreat(Player* threat) {
    // Set first, so that the marking starts on this threat and not on the one from last time.
    _pickOutThreatMainState->SetThreat(threat);
    Machine()->ChangeState<PickOutThreatMainState>();
}

}  // namespace infield
