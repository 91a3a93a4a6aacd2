/*
 * Waits between the throw-in banner and the throw being taken. Enter links the teams to the call
 * and their reports to this state; Execute leaves the timing to RestartCallDue, and the first
 * report sends the machine to ExhaustHalf. The place of the throw comes from the position cached
 * in the match manager, which is passed to the teams and also used to aim the camera.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForThrowInToComplete.h"

#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Shell/CameraController.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"
#include "game/States/Managers/MatchManager/RestartCall.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void WaitForThrowInToComplete::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    hasInvokedTakeThrowInEvent = false;
    waitTime = 1.0f;
    // Following stays off until Exit, so that the camera is placed by MakeCall instead of trailing
    // the ball.
    if (CameraController* camera = CameraController::Instance())
        camera->SetCanAutoFollowTarget(false);
    m.OnBroadcastTakeThrowIn.Add<&Team::Invoke_OnMessagedToTakeKThrowIn>(m.TeamAway());
    m.OnBroadcastTakeThrowIn.Add<&Team::Invoke_OnMessagedToTakeKThrowIn>(m.TeamHome());
    m.TeamAway()->OnTakeThrowIn.Add<&WaitForThrowInToComplete::Instance_OnTakeThrowIn>(this);
    m.TeamHome()->OnTakeThrowIn.Add<&WaitForThrowInToComplete::Instance_OnTakeThrowIn>(this);
}

void WaitForThrowInToComplete::Execute() {
    MatchManagerState::Execute();
    if (RestartCallDue(*Owner(), hasInvokedTakeThrowInEvent, waitTime, callRepeatWaitTime)) MakeCall();
}

void WaitForThrowInToComplete::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    if (CameraController* camera = CameraController::Instance())
        camera->SetCanAutoFollowTarget(true);
    // Each Remove names the same handler and object as its Add in Enter; change them in pairs.
    m.OnBroadcastTakeThrowIn.Remove<&Team::Invoke_OnMessagedToTakeKThrowIn>(m.TeamAway());
    m.OnBroadcastTakeThrowIn.Remove<&Team::Invoke_OnMessagedToTakeKThrowIn>(m.TeamHome());
    m.TeamAway()->OnTakeThrowIn.Remove<&WaitForThrowInToComplete::Instance_OnTakeThrowIn>(this);
    m.TeamHome()->OnTakeThrowIn.Remove<&WaitForThrowInToComplete::Instance_OnTakeThrowIn>(this);
}

// Uses the cached position, not the ball's current one, so teams and camera are given the same
// spot even if the ball has since rolled on.
void WaitForThrowInToComplete::MakeCall() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action<engine::Vec3>(m.CachedBallPosition(), m.OnBroadcastTakeThrowIn);
    if (CameraController* camera = CameraController::Instance())
        camera->SetPosition(camera->CalculateNextPosition(m.CachedBallPosition()));
}

void WaitForThrowInToComplete::Instance_OnTakeThrowIn() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on
