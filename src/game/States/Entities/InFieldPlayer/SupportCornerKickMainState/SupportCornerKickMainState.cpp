/*
 * Keeps a footballer moving about the box while its team takes a corner. Three sub-states share
 * the work of choosing a point, going there and waiting, and this state adds only the events that
 * end the spell: a call home, a pass to receive or an order to wait. Subscriptions live from Enter
 * to Exit.
 */
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SupportCornerKickMainState.h"

#include "game/Entities/SupportSpot.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/FindRandomPointToAttackCornerKick.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SteerToAttackCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/WaitAtAttackCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield {

void SupportCornerKickMainState::AddStates() {
    AddState<support_corner_kick::FindRandomPointToAttackCornerKick>();
    AddState<support_corner_kick::SteerToAttackCornerKickPoint>();
    AddState<support_corner_kick::WaitAtAttackCornerKickPoint>();
    // Each spell is set up to begin with a decision, as there is no point to run to before one has
    // been chosen.
    SetInitialState<support_corner_kick::FindRandomPointToAttackCornerKick>();
}

void SupportCornerKickMainState::Enter() {
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&SupportCornerKickMainState::Instance_OnInstructedToGoToHome>(owner->OnInstructedToGoToHome,
                                                                                     this);
    _subscriptions.Add<&SupportCornerKickMainState::Instance_OnInstructedToReceiveBall>(
        owner->OnInstructedToReceiveBall, this);
    _subscriptions.Add<&SupportCornerKickMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void SupportCornerKickMainState::Exit() {
    InFieldPlayerHState::Exit();
    Player* owner = Owner();
    // Handlers go first, so no event reaches this state once it has been left.
    _subscriptions.Clear();
    // Whoever marked this footballer for the corner looks for somebody else.
    if (owner->SupportSpot) owner->SupportSpot->SetIsNotPickedOut();
}

void SupportCornerKickMainState::Instance_OnInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void SupportCornerKickMainState::Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    // Target and time are stored before the change, since the receiving state's own Enter sets
    // neither and its countdown starts from the stored time.
    Machine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    Machine()->ChangeState<ReceiveBallMainState>();
}

void SupportCornerKickMainState::Instance_OnInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace infield
