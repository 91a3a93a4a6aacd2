/*
 * Carries a team through open play while the other side has the ball. Enter draws a waiting time,
 * hooks up three team events and calls the footballers home; Execute counts the time down and
 * opens the _canDefend gate. Until that gate is open ManualExecute does nothing; afterwards each
 * call first settles who chases and then shifts the current home spots. A catch, a won ball or a
 * stop order moves the team's machine to another state, and Exit then drops the subscriptions.
 */
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Time.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Pitch.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"
#include "game/States/Entities/Team/TransitionDelay.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"

namespace team {

void DefendMainState::Enter() {
    Team* team = Owner();
    _pitchLength = Pitch::Instance()->Length;
    _canDefend = false;
    _waitTime = DrawTransitionDelay(team->TeamData()->DefendTactic().TransistIntoDefendSpeed());
    if (team->_playerSupportSpots) team->_playerSupportSpots->gameObject().SetActive(true);
    _subscriptions.Add<&DefendMainState::Instance_OnGoalKeeperGainedBallControl>(team->OnGoalKeeperGainedBallControl,
                                                                                 this);
    _subscriptions.Add<&DefendMainState::Instance_OnGainPossession>(team->OnGainPossession, this);
    _subscriptions.Add<&DefendMainState::Instance_OnMessagedToStop>(team->OnMessagedToStop, this);
    for (const auto& tp : team->Players) tp->Player->Invoke_OnInstructedGoToHome();
}

void DefendMainState::Execute() {
    // Once the gate is open it stays open until the next Enter closes it.
    if (_canDefend) return;
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime < 0.0f) _canDefend = true;
}

void DefendMainState::ManualExecute() {
    if (!_canDefend) return;
    TriggerChase();
    DropBack();
}

// Keeps one footballer on record as the chaser and tells it, and the one it replaces, about the
// change. Nothing is sent to a recorded chaser that is already in its chasing state.
void DefendMainState::TriggerChase() {
    Team* team = Owner();
    TeamPlayer* closest = team->GetClosestPlayerToPoint(Ball::Instance()->NormalizedPosition());
    // Every outfield footballer can be down at once; then nobody can go.
    if (!closest) return;
    // The footballer the user steers is not swapped for one only a little nearer.
    if (_closestPlayerToBall && closest != _closestPlayerToBall &&
        !Team::ShouldTakeOverChase(*_closestPlayerToBall->Player, *closest->Player,
                                   Ball::Instance()->NormalizedPosition()))
        closest = _closestPlayerToBall;
    if (closest == _closestPlayerToBall) {
        const IFSM* machine = closest->Player->InFieldPlayerFSM;
        // A footballer without a machine cannot show that it is chasing, so it is told on every
        // call.
        if (machine && machine->IsCurrentState<infield::ChaseBallMainState>()) return;
    } else {
        // The old chaser is released before the record is overwritten, since this pointer is the
        // only trace of it here.
        if (_closestPlayerToBall) _closestPlayerToBall->Player->Invoke_OnIsNoLongerTheClosestPlayerToBall();
        _closestPlayerToBall = closest;
    }
    // Sent again on every tick until the footballer is chasing: one busy elsewhere when
    // first told would otherwise never go.
    _closestPlayerToBall->Player->Invoke_OnBecameTheClosestPlayerToBall();
}

void DefendMainState::DropBack() {
    // The same rule as Team::MovePlayersDownField, with the pitch length read on entry.
    Team* team = Owner();
    const float ratio = team->TeamData()->DefendTactic().PushBackRatio();
    const engine::Transform& oppGoal = team->Opponent()->Goal()->transform();
    for (const auto& tp : team->Players) {
        const float z = oppGoal.InverseTransformPoint(Ball::Instance()->Position()).z;
        // Depth of the ball from the opponent's goal, as a share of the pitch, times the tactic's
        // ratio. On a pitch 100 long with a ratio of 1.5, a ball 40 out gives 0.6, and from about
        // 67 on t stays at 1, the full defending spot; a ball behind that goal gives 0, the
        // attacking spot.
        const float t = engine::Mathf::Clamp01(z / _pitchLength * ratio);
        tp->CurrentHomePosition->SetPosition(engine::Vec3::LerpUnclamped(tp->AttackingHomePosition->position(),
                                                                         tp->DefendingHomePosition->position(), t));
    }
}

void DefendMainState::Exit() {
    Team* team = Owner();
    if (team->_playerSupportSpots) team->_playerSupportSpots->gameObject().SetActive(false);
    _subscriptions.Clear();
}

void DefendMainState::Instance_OnGoalKeeperGainedBallControl() {
    // Our own goalkeeper made the catch.
    Machine()->GetState<CounterKickMainState>()->GoalKeeperHasBall = true;
    Machine()->ChangeState<CounterKickMainState>();
}

void DefendMainState::Instance_OnGainPossession() { Machine()->ChangeState<AttackMainState>(); }

void DefendMainState::Instance_OnMessagedToStop() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace team
