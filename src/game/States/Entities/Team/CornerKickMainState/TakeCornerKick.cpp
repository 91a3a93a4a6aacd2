#include "game/States/Entities/Team/CornerKickMainState/TakeCornerKick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Shell/CameraController.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeCornerKickMainState/TakeCornerKickMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/Utilities/ActionUtility.h"

namespace team::corner_kick {

namespace {
// No corner is in the air longer than this. A flight time beyond it (or none at all) from a
// kick that reached nobody would otherwise keep both teams and the match waiting for a ball
// that has long come down.
constexpr float kLongestFlight = 5.0f;
// The kicking team turns to defending up to this long after the ball lands.
constexpr float kLandingSpread = 0.05f;
}  // namespace

void TakeCornerKick::Enter() {
    Team* team = Owner();
    _taker = team->ControllingPlayer;
    for (const auto& tp : team->Players)
        if (tp->Player != _taker) tp->Player->Invoke_OnInstructedToSupportCornerKick();
    isExecuted = false;
    isCornerKickTaken = false;
    _sinceInstructed = 0.0f;
    _subscriptions.Add<&TakeCornerKick::Instance_OnTakeCornerKick>(_taker->OnTakeCornerKick, this);
}

void TakeCornerKick::Execute() {
    const float dt = engine::Time::deltaTime();
    if (!isExecuted) {
        waitTime -= dt;
        if (waitTime <= 0.0f) {
            isExecuted = true;
            _taker->Invoke_OnInstructedToTakeCornerKick();
        }
        return;
    }
    if (isCornerKickTaken) {
        waitTime -= dt;
        if (waitTime <= 0.0f) {
            Team* team = Owner();
            SuperMachine()->ChangeState<DefendMainState>();
            ActionUtility::Invoke_Action(team->OnTakeCornerKick);
        }
        return;
    }
    // Only a waiting footballer hears the instruction; one that was still busy when it went
    // out would keep the ball on the corner spot for good. It is told to wait and
    // instructed again until it is taking the corner.
    if (TakerMissedInstruction()) {
        _taker->Invoke_OnInstructedToWait();
        _taker->Invoke_OnInstructedToTakeCornerKick();
    }
    _sinceInstructed += dt;
    if (_sinceInstructed >= kTakerGiveUpTime) KickForTaker();
}

void TakeCornerKick::Exit() {
    if (CameraController* camera = CameraController::Instance()) camera->SetTarget(&Ball::Instance()->transform());
    _subscriptions.Clear();
}

bool TakeCornerKick::TakerMissedInstruction() const {
    // Without a machine there is nothing to tell about the taker's readiness.
    const IFSM* machine = _taker->InFieldPlayerFSM;
    return machine && !machine->IsCurrentState<infield::TakeCornerKickMainState>();
}

void TakeCornerKick::KickForTaker() {
    Player& taker = *_taker;
    engine::Log::Warning(Owner()->gameObject().name() +
                         ": the corner taker never kicked; the team kicks the corner for it");
    // Out of its corner first, so that its clip cannot strike the ball a second time.
    if (IFSM* machine = taker.InFieldPlayerFSM) machine->ChangeState<infield::GoToHomeMainState>();
    const Pass pass = TakerFallbackPass(taker);
    StrikeBall(taker, pass);
    // Reported as the taker's own kick, so that the defenders go for the ball as well.
    ActionUtility::Invoke_Action(pass.BallTimeToTarget(), std::optional<engine::Vec3>(pass.ToPosition()),
                                 pass.Receiver(), taker.OnTakeCornerKick);
}

void TakeCornerKick::Instance_OnTakeCornerKick(float ballTime, std::optional<engine::Vec3> /*position*/,
                                               Player* /*receiver*/) {
    isCornerKickTaken = true;
    // The camera looks at the box while the corner is lined up and follows the ball from the
    // kick on: held on the box until the ball landed, it lost a corner played short or away
    // from the box for seconds.
    if (CameraController* camera = CameraController::Instance()) camera->SetTarget(&Ball::Instance()->transform());
    const float flight = std::isnan(ballTime) ? 0.0f : std::min(ballTime, kLongestFlight);
    waitTime = flight + engine::Random::value() * kLandingSpread;
}

}  // namespace team::corner_kick
