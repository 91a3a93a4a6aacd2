/*
 * Tells both teams where the throw-in is and waits until one reports it taken. The place comes
 * from CachedBallPosition, which ExhaustHalf filled when the ball went out. RestartCallDue times
 * the calls that Execute makes, and OnTakeThrowIn from either team leads back to ExhaustHalf.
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
    // Keeps the camera from following the ball until Exit, so that the view chosen in MakeCall
    // stays.
    if (CameraController* camera = CameraController::Instance()) camera->SetCanAutoFollowTarget(false);
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeKThrowIn>(m.OnBroadcastTakeThrowIn, m.TeamAway());
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeKThrowIn>(m.OnBroadcastTakeThrowIn, m.TeamHome());
    _subscriptions.Add<&WaitForThrowInToComplete::Instance_OnTakeThrowIn>(m.TeamAway()->OnTakeThrowIn, this);
    _subscriptions.Add<&WaitForThrowInToComplete::Instance_OnTakeThrowIn>(m.TeamHome()->OnTakeThrowIn, this);
}

void WaitForThrowInToComplete::Execute() {
    MatchManagerState::Execute();
    if (RestartCallDue(*Owner(), hasInvokedTakeThrowInEvent, waitTime, callRepeatWaitTime)) MakeCall();
}

void WaitForThrowInToComplete::Exit() {
    MatchManagerState::Exit();
    if (CameraController* camera = CameraController::Instance()) camera->SetCanAutoFollowTarget(true);
    // Both directions are dropped here, the calls to the teams and their reports, since Enter
    // links them afresh for each throw-in.
    _subscriptions.Clear();
}

void WaitForThrowInToComplete::MakeCall() {
    MatchManager& m = *Owner();
    // The event carries the stored position and not the ball's present one, so a repeated call
    // names the same spot even if the ball has moved. The camera below is aimed at that spot too.
    ActionUtility::Invoke_Action<engine::Vec3>(m.CachedBallPosition(), m.OnBroadcastTakeThrowIn);
    if (CameraController* camera = CameraController::Instance())
        camera->SetPosition(camera->CalculateNextPosition(m.CachedBallPosition()));
}

void WaitForThrowInToComplete::Instance_OnTakeThrowIn() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on
