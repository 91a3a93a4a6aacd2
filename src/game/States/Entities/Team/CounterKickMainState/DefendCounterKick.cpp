#include "game/States/Entities/Team/CounterKickMainState/DefendCounterKick.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::counter_kick {

namespace {
constexpr float kPushUpFieldFactor = -0.35f;
// Longer than the other side can take to put the ball back, its own fall-backs included.
// Past it nobody is going to: the team goes back to defending.
constexpr float kGiveUpTime = 20.0f;
}  // namespace

void DefendCounterKick::Enter() {
    Team* team = Owner();
    _waited = 0.0f;
    team->MovePlayersUpField(_lengthPitch, kPushUpFieldFactor, Ball::Instance()->Position());
    for (const auto& tp : team->Players) {
        tp->Player->IsTeamInControl = false;
        tp->Player->Invoke_OnInstructedGoToHome();
    }
    _oppKeeper = team->Opponent()->GoalKeeper();
    _subscriptions.Add<&DefendCounterKick::Instance_OnOppPutBallBackIntoPlay>(_oppKeeper->OnPutBallBackIntoPlay, this);
}

void DefendCounterKick::Execute() {
    _waited += engine::Time::deltaTime();
    if (_waited < kGiveUpTime) return;
    engine::Log::Warning(Owner()->gameObject().name() + ": nobody put the ball back after the catch; the team defends");
    SuperMachine()->ChangeState<DefendMainState>();
}

void DefendCounterKick::Exit() { _subscriptions.Clear(); }

void DefendCounterKick::Instance_OnOppPutBallBackIntoPlay() { SuperMachine()->ChangeState<DefendMainState>(); }

}  // namespace team::counter_kick
