#include "game/States/Entities/Team/GoalKickMainState/TakeGoalKick.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/Utilities/ActionUtility.h"

namespace team::goal_kick {

namespace {
// Farther than this from the goalkeeper, on the ground, the ball has been kicked.
constexpr float kStruckDistance = 1.5f;
}  // namespace

void TakeGoalKick::Enter() {
    executed = false;
    _sinceInstructed = 0.0f;
    _keeper = ControllingPlayer->Player;
    _subscriptions.Add<&TakeGoalKick::Instance_OnTakeGoalKick>(_keeper->OnTakeGoalKick, this);
}

void TakeGoalKick::Execute() {
    if (!executed) {
        waitTime -= engine::Time::deltaTime();
        if (waitTime <= 0.0f) {
            executed = true;
            // Whatever the goalkeeper is doing, it goes to take the kick.
            if (IFSM* machine = _keeper->GoalKeeperFSM) machine->ChangeState<goalkeeper::TakeGoalKickMainState>();
        }
        return;
    }
    // A goalkeeper told to wait before it kicked would stand there for good, and both teams
    // with it: it is sent back to the kick.
    if (KeeperSentToWait()) _keeper->GoalKeeperFSM->ChangeState<goalkeeper::TakeGoalKickMainState>();
    _sinceInstructed += engine::Time::deltaTime();
    if (_sinceInstructed >= kTakerGiveUpTime) KickForGoalKeeper();
}

void TakeGoalKick::Exit() { _subscriptions.Clear(); }

bool TakeGoalKick::KeeperSentToWait() const {
    const IFSM* machine = _keeper->GoalKeeperFSM;
    return machine && machine->IsCurrentState<goalkeeper::WaitMainState>();
}

void TakeGoalKick::KickForGoalKeeper() {
    Player& keeper = *_keeper;
    engine::Log::Warning(Owner()->gameObject().name() +
                         ": the goalkeeper never took the goal kick; the team kicks it for it");
    // Out of the goal kick first, so that its clip cannot strike the ball a second time.
    if (IFSM* machine = keeper.GoalKeeperFSM) machine->ChangeState<goalkeeper::GoToHomeMainState>();
    // A ball that has left the goalkeeper's feet is in play already.
    const float fromKeeper = engine::Vec3::Distance(Ball::Instance()->NormalizedPosition(), keeper.Position());
    if (fromKeeper <= kStruckDistance) StrikeBall(keeper, GoalKeeperFallbackPass(keeper));
    // Reported as the goalkeeper's own kick: this team and the match go on as after any.
    ActionUtility::Invoke_Action(keeper.OnTakeGoalKick);
}

void TakeGoalKick::Instance_OnTakeGoalKick() {
    Team* team = Owner();
    SuperMachine()->ChangeState<AttackMainState>();
    ActionUtility::Invoke_Action(team->OnTakeGoalKick);
}

}  // namespace team::goal_kick
