#include "game/States/Entities/Team/CounterKickMainState/AttackCounterKick.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/Utilities/ActionUtility.h"

namespace team::counter_kick {

namespace {
constexpr float kPushUpFieldFactor = 0.15f;
// How long past the three seconds a goalkeeper with the ball may take to come to stand idle
// (a catch, a pick-up and the walk out of the goal are long over by then).
constexpr float kIdleGrace = 3.0f;
// How long the goalkeeper may take, once told, to throw or kick the ball.
constexpr float kReleaseGiveUpTime = 8.0f;

bool IsIdle(const Player& keeper) {
    // A goalkeeper without a machine has nothing that keeps it busy.
    const IFSM* machine = keeper.GoalKeeperFSM;
    return !machine || machine->IsCurrentState<goalkeeper::IdleMainState>();
}
}  // namespace

void AttackCounterKick::Enter() {
    Team* team = Owner();
    _hasSendMessage = false;
    _waitTime = 3.0f;
    _sinceDue = 0.0f;
    _sinceInstructed = 0.0f;
    _keeper = team->GoalKeeper();
    _subscriptions.Add<&AttackCounterKick::Instance_OnPutBallBackIntoPlay>(_keeper->OnPutBallBackIntoPlay, this);
    team->MovePlayersUpField(_lengthPitch, kPushUpFieldFactor, Ball::Instance()->Position());
    for (const auto& tp : team->Players) {
        tp->Player->IsTeamInControl = true;
        tp->Player->Invoke_OnInstructedGoToHome();
    }
}

void AttackCounterKick::Execute() {
    const float dt = engine::Time::deltaTime();
    if (_waitTime > 0.0f) _waitTime -= dt;
    if (_waitTime > 0.0f) return;

    if (!_hasSendMessage) {
        if (IsIdle(*_keeper)) {
            _hasSendMessage = true;
            _keeper->Invoke_OnInstructedToPutBallBackIntoPlay();
            return;
        }
        _sinceDue += dt;
        if (_sinceDue >= kIdleGrace) BringGoalKeeperToIdle();
        return;
    }
    _sinceInstructed += dt;
    if (_sinceInstructed >= kReleaseGiveUpTime) PutBallBackForGoalKeeper();
}

void AttackCounterKick::Exit() { _subscriptions.Clear(); }

void AttackCounterKick::BringGoalKeeperToIdle() {
    // Something sent the goalkeeper elsewhere with the ball in its hands (a pick-up is told
    // to go home the moment it is made): it goes back to holding the ball and hears the
    // instruction on the next frame. A goalkeeper that no longer has the ball has nothing to
    // put back: the ball is loose and play simply goes on.
    if (_keeper->HasBall && _keeper->GoalKeeperFSM) {
        engine::Log::Warning(Owner()->gameObject().name() +
                             ": the goalkeeper never stood idle with the ball; it is put back to holding it");
        _sinceDue = 0.0f;
        _keeper->GoalKeeperFSM->ChangeState<goalkeeper::IdleMainState>();
        return;
    }
    engine::Log::Warning(Owner()->gameObject().name() + ": the goalkeeper lost the ball before the counter kick");
    ActionUtility::Invoke_Action(_keeper->OnPutBallBackIntoPlay);
}

void AttackCounterKick::PutBallBackForGoalKeeper() {
    Player& keeper = *_keeper;
    engine::Log::Warning(Owner()->gameObject().name() +
                         ": the goalkeeper never put the ball back; the team puts it back into play");
    const bool holding = keeper.HasBall;
    // Out of its throw first, so that nothing carries the ball in its hands any more; it
    // ends idle, as after any counter kick.
    keeper.HasBall = false;
    if (IFSM* machine = keeper.GoalKeeperFSM) machine->ChangeState<goalkeeper::IdleMainState>();
    if (holding) StrikeBall(keeper, GoalKeeperFallbackPass(keeper));
    // Reported as the goalkeeper's own: both teams go back to open play.
    ActionUtility::Invoke_Action(keeper.OnPutBallBackIntoPlay);
}

void AttackCounterKick::Instance_OnPutBallBackIntoPlay() { SuperMachine()->ChangeState<AttackMainState>(); }

}  // namespace team::counter_kick
