/*
 * Keeps a footballer on defensive duty at a corner until an event from outside ends it. The
 * sub-states begin with FindCornerKickThreat, and MarkingPoint supplies the geometry for standing
 * between an attacker and the own goal. This outer state listens for three events, and each one
 * moves the footballer to a different main state: chasing the ball, going home or waiting.
 */
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"

#include "game/Entities/Goal.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindCornerKickThreat.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindRandomPointToDefendCornerKick.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/PickOutCornerKickThreat.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/SteerToDefendCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtCornerKickThreatTarget.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtDefendCornerKickPoint.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

using engine::Vec3;

namespace infield {

void DefendCornerKickMainState::AddStates() {
    AddState<defend_corner_kick::FindCornerKickThreat>();
    AddState<defend_corner_kick::FindRandomPointToDefendCornerKick>();
    AddState<defend_corner_kick::PickOutCornerKickThreat>();
    AddState<defend_corner_kick::SteerToDefendCornerKickPoint>();
    AddState<defend_corner_kick::WaitAtCornerKickThreatTarget>();
    AddState<defend_corner_kick::WaitAtDefendCornerKickPoint>();
    SetInitialState<defend_corner_kick::FindCornerKickThreat>();
}

// Gives the place on the straight line from the attacker to the defender's own goal, with the gap
// left between their bodies. It reads only its arguments and moves nobody, so the answer is out of
// date once the attacker moves.
Vec3 DefendCornerKickMainState::MarkingPoint(const Player& defender, const Player& threat, float gap) {
    const Vec3 from = threat.Position();
    Vec3 goal = defender.TeamGoal()->Position();
    // The goal's own height is dropped, so that a raised goal position does not lift the marking
    // point off the pitch.
    goal.y = 0.0f;
    const Vec3 u = (goal - from).normalized();
    // Both radii count because positions are body centres. With the attacker at x = 10, the goal
    // at x = 0, radii of 0.5 and a gap of 1, the point is 2 from the attacker, at x = 8; a gap of
    // 0 would have them touching.
    return from + u * (threat.Radius() + defender.Radius() + gap);
}

void DefendCornerKickMainState::Enter() {
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&DefendCornerKickMainState::Instance_OnBecameTheClosestPlayerToBall>(
        owner->OnBecameTheClosestPlayerToBall, this);
    _subscriptions.Add<&DefendCornerKickMainState::Instance_OnInstructedToGoToHome>(owner->OnInstructedToGoToHome,
                                                                                    this);
    _subscriptions.Add<&DefendCornerKickMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void DefendCornerKickMainState::Exit() {
    // A spot claimed while marking stays claimed: the attacker releases it when it stops
    // supporting the corner.
    InFieldPlayerHState::Exit();
    // Without this, a later change of closest player would still pull the footballer into the
    // chase from another state.
    _subscriptions.Clear();
}

void DefendCornerKickMainState::Instance_OnBecameTheClosestPlayerToBall() {
    Machine()->ChangeState<ChaseBallMainState>();
}

void DefendCornerKickMainState::Instance_OnInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void DefendCornerKickMainState::Instance_OnInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace infield
