/*
 * Puts the ball on the centre spot, waits out a countdown or the cut-scene, then calls both teams
 * to the kick-off. Until the call, Execute runs down waitTime; after it, hasInvokedKickOffEvent
 * sends Execute into a second branch that repeats the call at intervals. OnTakeKickOff from either
 * team ends the wait and starts ExhaustHalf.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForKickOffToComplete.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Managers/SoundIds.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/CameraController.h"
#include "game/Shell/MyGameManager.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"
#include "game/States/Managers/MatchManager/RestartCall.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void WaitForKickOffToComplete::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();

    hasInvokedKickOffEvent = false;
    once = false;

    // The match scene's own cut-scene, as the shell finds it; a match scene without one has
    // nothing to wait for.
    MyGameManager* cutScene = MyGameManager::Instance();
    _cutScene = cutScene ? cutScene->WeakSelf(cutScene) : engine::WeakRef<MyGameManager>();
    if (IsCutScenePlaying()) {
        // An upper limit: Execute cuts it short when the cut-scene ends sooner.
        waitTime = 19.0f;
    } else {
        // Marks the hand-over as done, so Execute does not set off the whistle and crowd sounds
        // for a cut-scene that was not playing.
        once = true;
        waitTime = 1.0f;
    }

    if (CameraController* camera = CameraController::Instance()) camera->SetCanAutoFollowTarget(false);

    PlaceBallOnCentreSpot();

    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeKickOff>(m.OnBroadcastTakeKickOff, m.TeamAway());
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeKickOff>(m.OnBroadcastTakeKickOff, m.TeamHome());
    _subscriptions.Add<&WaitForKickOffToComplete::Instance_OnTakeKickOff>(m.TeamAway()->OnTakeKickOff, this);
    _subscriptions.Add<&WaitForKickOffToComplete::Instance_OnTakeKickOff>(m.TeamHome()->OnTakeKickOff, this);
}

void WaitForKickOffToComplete::Execute() {
    MatchManagerState::Execute();
    if (hasInvokedKickOffEvent) {
        // A team that was still busy when play stopped never heard the stop or the call.
        callRepeatWaitTime -= engine::Time::deltaTime();
        if (callRepeatWaitTime < 0.0f) {
            callRepeatWaitTime = RestartCallRepeatInterval;
            // The order matters: the ball goes back to the spot and the teams are told to stop
            // before they hear the call again.
            PlaceBallOnCentreSpot();
            RemindTeamsToStop(*Owner());
            MakeCall();
        }
        return;
    }

    waitTime -= engine::Time::deltaTime();

    // Runs once, on the first update after the cut-scene ends. If that is after 12 s, about 7 s
    // are left and are dropped. The test below needs a value under zero, so the call goes out on
    // the next update, when the frame time takes waitTime below 0.
    if (!IsCutScenePlaying() && !once) {
        waitTime = 0.0f;
        once = true;
        HandOverFromWalkOutToCrowd();
    }

    if (waitTime < 0.0f) {
        hasInvokedKickOffEvent = true;
        callRepeatWaitTime = RestartCallRepeatInterval;
        MakeCall();
    }
}

void WaitForKickOffToComplete::HandOverFromWalkOutToCrowd() {
    // Matches run without sound (headless, tests) have no sound manager.
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    sound->StopAudioClip(sound_ids::WalkOutTheme);
    sound->PlayAudioClip(sound_ids::KickOffWhistle);
    sound->PlayAudioClip(sound_ids::KickOffCrowd);
}

// Used on entry and before each repeated call. It needs a ball and a centre spot in the scene.
void WaitForKickOffToComplete::PlaceBallOnCentreSpot() {
    Ball* ball = Ball::Instance();
    ball->Trap();
    ball->SetPosition(Owner()->TransformCentreSpot()->position());
}

void WaitForKickOffToComplete::MakeCall() {
    // The teams decide from their HasKickOff who takes it.
    ActionUtility::Invoke_Action(Owner()->OnBroadcastTakeKickOff);
    // Following is off at this point, so the camera is placed by hand, at the position it works
    // out for the ball.
    if (CameraController* camera = CameraController::Instance())
        camera->SetPosition(camera->CalculateNextPosition(Ball::Instance()->Position()));
}

void WaitForKickOffToComplete::Exit() {
    MatchManagerState::Exit();
    if (CameraController* camera = CameraController::Instance()) camera->SetCanAutoFollowTarget(true);
    _subscriptions.Clear();
}

// The reference is looked up anew on each call, so a cut-scene object that has gone counts as
// finished and cannot hold up the kick-off.
bool WaitForKickOffToComplete::IsCutScenePlaying() const {
    const MyGameManager* cutScene = _cutScene.get();
    return cutScene && cutScene->isSceneplaying;
}

void WaitForKickOffToComplete::Instance_OnTakeKickOff() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on
