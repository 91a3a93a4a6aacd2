/*
 * Calls the teams to a goal kick and holds the camera meanwhile. RestartCallDue decides on each
 * update whether MakeCall runs, and MakeCall raises the event for both teams and moves the camera
 * to the ball. A report from either team returns to ExhaustHalf.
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
    // Following is off during the wait, so the camera moves when MakeCall places it.
    if (CameraController* camera = CameraController::Instance()) camera->SetCanAutoFollowTarget(false);
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeGoalKick>(m.OnBroadcastTakeGoalKick, m.TeamAway());
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeGoalKick>(m.OnBroadcastTakeGoalKick, m.TeamHome());
    _subscriptions.Add<&WaitForGoalKickToComplete::Instance_OnTakeGoalKick>(m.TeamAway()->OnTakeGoalKick, this);
    _subscriptions.Add<&WaitForGoalKickToComplete::Instance_OnTakeGoalKick>(m.TeamHome()->OnTakeGoalKick, this);
}

void WaitForGoalKickToComplete::Execute() {
    MatchManagerState::Execute();
    if (RestartCallDue(*Owner(), hasInvokedTakeGoalKickEvent, waitTime, callRepeatWaitTime)) MakeCall();
}

void WaitForGoalKickToComplete::Exit() {
    MatchManagerState::Exit();
    // ExhaustHalf does not touch this setting, so it has to be turned on again here before play
    // resumes.
    if (CameraController* camera = CameraController::Instance()) camera->SetCanAutoFollowTarget(true);
    _subscriptions.Clear();
}

void WaitForGoalKickToComplete::MakeCall() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action(m.OnBroadcastTakeGoalKick);
    // A repeated call comes through here too and places the camera anew, from where the ball is
    // then.
    if (CameraController* camera = CameraController::Instance())
        camera->SetPosition(camera->CalculateNextPosition(Ball::Instance()->NormalizedPosition()));
}

void WaitForGoalKickToComplete::Instance_OnTakeGoalKick() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on
