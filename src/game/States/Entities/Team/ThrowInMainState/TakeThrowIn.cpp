#include "game/States/Entities/Team/ThrowInMainState/TakeThrowIn.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/SetPieceFallback.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace team::throw_in {

namespace {
// Farther than this from the thrower, on the ground, the ball has left its hands.
constexpr float kReleasedDistance = 1.5f;
}  // namespace

void TakeThrowIn::Enter() {
    _isExecuted = false;
    _sinceInstructed = 0.0f;
    _throwerStarted = false;
    _thrower = Owner()->ControllingPlayer;
    _subscriptions.Add<&TakeThrowIn::Instance_OnTakeThrowIn>(_thrower->OnTakeThrowIn, this);
}

void TakeThrowIn::Execute() {
    if (!_isExecuted) {
        _waitTime -= engine::Time::deltaTime();
        if (_waitTime <= 0.0f) {
            _isExecuted = true;
            _thrower->Invoke_OnInstructedToTakeThrowIn();
        }
        return;
    }
    // Only a waiting footballer hears the instruction; one that was still busy when it went
    // out would leave both teams standing at the touch line. It is told to wait and
    // instructed again until it is throwing. Once it has started, it is never told again:
    // a second throw would take the ball back from wherever the first one sent it.
    if (!_throwerStarted && ThrowerMissedInstruction()) {
        _thrower->Invoke_OnInstructedToWait();
        _thrower->Invoke_OnInstructedToTakeThrowIn();
    }
    _sinceInstructed += engine::Time::deltaTime();
    if (_sinceInstructed >= kTakerGiveUpTime) ThrowForThrower();
}

void TakeThrowIn::ManualExecute() { Owner()->TriggerPlayersToSupportAttacker(); }

void TakeThrowIn::Exit() { _subscriptions.Clear(); }

bool TakeThrowIn::ThrowerMissedInstruction() {
    // Without a machine there is nothing to tell about the thrower's readiness.
    const IFSM* machine = _thrower->InFieldPlayerFSM;
    if (!machine) return false;
    if (machine->IsCurrentState<infield::TakeThrowInMainState>()) {
        _throwerStarted = true;
        return false;
    }
    return true;
}

void TakeThrowIn::ThrowForThrower() {
    Player& thrower = *_thrower;
    engine::Log::Warning(Owner()->gameObject().name() +
                         ": the thrower never threw; the team throws the ball in for it");
    // Out of its throw first, so that nothing holds the ball in its hands any more.
    if (IFSM* machine = thrower.InFieldPlayerFSM) machine->ChangeState<infield::GoToHomeMainState>();
    // A ball the thrower has already let go of is in play; only one still with it (or never
    // picked up) is thrown for it.
    Ball* ball = Ball::Instance();
    const bool released =
        _throwerStarted && Vec3::Distance(ball->NormalizedPosition(), thrower.Position()) > kReleasedDistance;
    if (!released) {
        ball->Trap();
        thrower.PlaceBallInfronOfMe();
        StrikeBall(thrower, TakerFallbackPass(thrower));
    }
    // Reported as the thrower's own throw: this team and the match go on as after any throw.
    ActionUtility::Invoke_Action(thrower.OnTakeThrowIn);
}

void TakeThrowIn::Instance_OnTakeThrowIn() {
    Team* team = Owner();
    // The receiver of the throw carries on; everybody else heads for the home spots.
    for (const auto& tp : team->Players) {
        Player& p = *tp->Player;
        if (p.PlayerType() != PlayerTypes::InFieldPlayer || !p.InFieldPlayerFSM) continue;
        if (p.InFieldPlayerFSM->IsCurrentState<infield::ReceiveBallMainState>()) continue;
        p.InFieldPlayerFSM->ChangeState<infield::GoToHomeMainState>();
    }
    // Leaving for the attack exits this sub-state; the opponent and the match hear of the
    // throw only afterwards.
    SuperMachine()->ChangeState<AttackMainState>();
    ActionUtility::Invoke_Action(team->OnTakeThrowIn);
}

}  // namespace team::throw_in
