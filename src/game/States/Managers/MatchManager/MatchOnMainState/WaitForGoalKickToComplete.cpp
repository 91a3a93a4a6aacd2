/*
 * Waits between the goal-kick banner and the kick being taken. Enter subscribes the teams to the
 * call and this state to their reports; Execute makes the call when RestartCallDue says so, and a
 * report from either team resumes play in ExhaustHalf. Meanwhile the camera does not follow by
 * itself but is placed at each call.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForGoalKickToComplete.h"

#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Shell/CameraController.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"
#include "game/States/Managers/MatchManager/RestartCall.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void WaitForGoalKickToComplete::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    hasInvokedTakeGoalKickEvent = false;
    waitTime = 1.0f;
    // The camera may be absent, so each use is checked. Exit must turn following back on, or it
    // would stay off once play resumes.
    if (CameraController* camera = CameraController::Instance())
        camera->SetCanAutoFollowTarget(false);
    m.OnBroadcastTakeGoalKick.Add<&Team::Invoke_OnMessagedToTakeGoalKick>(m.TeamAway());
    m.OnBroadcastTakeGoalKick.Add<&Team::Invoke_OnMessagedToTakeGoalKick>(m.TeamHome());
    // Both teams are listened to because this state does not look at which side has the kick.
    m.TeamAway()->OnTakeGoalKick.Add<&WaitForGoalKickToComplete::Instance_OnTakeGoalKick>(this);
    m.TeamHome()->OnTakeGoalKick.Add<&WaitForGoalKickToComplete::Instance_OnTakeGoalKick>(this);
}

void WaitForGoalKickToComplete::Execute() {
    MatchManagerState::Execute();
    if (RestartCallDue(*Owner(), hasInvokedTakeGoalKickEvent, waitTime, callRepeatWaitTime)) MakeCall();
}

void WaitForGoalKickToComplete::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    if (CameraController* camera = CameraController::Instance())
        camera->SetCanAutoFollowTarget(true);
    m.OnBroadcastTakeGoalKick.Remove<&Team::Invoke_OnMessagedToTakeGoalKick>(m.TeamAway());
    m.OnBroadcastTakeGoalKick.Remove<&Team::Invoke_OnMessagedToTakeGoalKick>(m.TeamHome());
    m.TeamAway()->OnTakeGoalKick.Remove<&WaitForGoalKickToComplete::Instance_OnTakeGoalKick>(this);
    m.TeamHome()->OnTakeGoalKick.Remove<&WaitForGoalKickToComplete::Instance_OnTakeGoalKick>(this);
}

// Runs for the first call and again for a repeated one, so the camera is placed afresh from where
// the ball is then.
void WaitForGoalKickToComplete::MakeCall() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action(m.OnBroadcastTakeGoalKick);
    if (CameraController* camera = CameraController::Instance())
        camera->SetPosition(camera->CalculateNextPosition(Ball::Instance()->NormalizedPosition()));
}

void WaitForGoalKickToComplete::Instance_OnTakeGoalKick() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on
