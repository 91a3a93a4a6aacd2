/*
 * Runs the team while it attacks, in two separate strands. Execute counts down the delay drawn in
 * Enter and then sets a flag; ManualExecute reads that flag before moving players up the field,
 * but sends someone after a loose ball without waiting for it. The state ends through the team's
 * events: a goalkeeper's catch, a lost ball or a stop.
 */
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Time.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/TransitionDelay.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"

namespace team {

void AttackMainState::Enter() {
    Team* team = Owner();
    // The state object is used again for each attack, so the flag from the last one must be
    // cleared or the team would push up without any delay.
    _canAttack = false;
    _waitTime = DrawTransitionDelay(team->TeamData()->AttackTactic().TransistIntoAttackSpeed());
    // The support spots are optional, and active only between this line and Exit.
    if (team->_playerSupportSpots) team->_playerSupportSpots->gameObject().SetActive(true);
    _subscriptions.Add<&AttackMainState::Instance_OnGoalKeeperGainedBallControl>(team->OnGoalKeeperGainedBallControl,
                                                                                 this);
    _subscriptions.Add<&AttackMainState::Instance_OnLostPossession>(team->OnLostPossession, this);
    _subscriptions.Add<&AttackMainState::Instance_OnMessagedToStop>(team->OnMessagedToStop, this);
    for (const auto& tp : team->Players) tp->Player->Invoke_OnInstructedGoToHome();
}

void AttackMainState::Execute() {
    if (_canAttack) return;
    _waitTime -= engine::Time::deltaTime();
    // The test is strict: a delay of 0.25 s with frames of 0.125 s goes to 0.125, 0 and -0.125, so
    // the flag is set on the third frame.
    if (_waitTime < 0.0f) _canAttack = true;
}

void AttackMainState::ManualExecute() {
    Team* team = Owner();
    // Nobody has or expects the ball: the footballer nearest to it goes for it.
    if (!team->ControllingPlayer && !team->ReceivingPlayer) {
        // Every outfield footballer can be down at once; then nobody can go.
        if (TeamPlayer* closest = team->GetClosestPlayerToPoint(Ball::Instance()->Position())) {
            // Naming the chaser as controlling player also closes this branch: later calls find
            // the field set and do not send a second footballer when another becomes the nearest.
            team->ControllingPlayer = closest->Player;
            if (IFSM* machine = closest->Player->InFieldPlayerFSM) machine->ChangeState<infield::ChaseBallMainState>();
        }
    }
    if (_canAttack) team->MovePlayersUpField();
}

void AttackMainState::Exit() {
    Team* team = Owner();
    if (team->_playerSupportSpots) team->_playerSupportSpots->gameObject().SetActive(false);
    _subscriptions.Clear();
}

void AttackMainState::Instance_OnGoalKeeperGainedBallControl() {
    // The ball is in a goalkeeper's hands: ours if the opponent's keeper did not catch it.
    Machine()->GetState<CounterKickMainState>()->GoalKeeperHasBall = false;
    // The flag has to be set before this change, because PrepareForCounterKick reads it on entry
    // to choose between attack and defence. It overrules the flag when exactly one of the two
    // goalkeepers has the ball.
    Machine()->ChangeState<CounterKickMainState>();
}

void AttackMainState::Instance_OnLostPossession() { Machine()->ChangeState<DefendMainState>(); }

void AttackMainState::Instance_OnMessagedToStop() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace team
