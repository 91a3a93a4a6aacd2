/*
 * Runs a knocked-down footballer through two phases: a lie-down timed by _currWaitTime, then a
 * get-up that ends on the animation's exit event or on kMaxGetUpTime, whichever comes first.
 * Execute moves from one phase to the other with _hasExitedStartTackledState, and both endings
 * send the super machine to GoToHomeMainState.
 */
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"

#include "game/Entities/AnimationRelays/FinishTackledAnimBehaviour.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"

namespace infield {

void TackledMainState::Initialize() {
    InFieldPlayerState::Initialize();
    // Listened to for the machine's whole life.
    if (engine::Animator* animator = Owner()->Animator()) {
        _finishTackledAnimBehaviour = animator->GetBehaviour<FinishTackledAnimBehaviour>();
        if (_finishTackledAnimBehaviour)
            _subscriptionsForLife.Add<&TackledMainState::Instance_OnFinishTackledAnimExit>(
                _finishTackledAnimBehaviour->OnExit(), this);
    }
}

void TackledMainState::Enter() {
    Player* owner = Owner();
    _hasExitedStartTackledState = false;
    // _waitTime keeps the full length as the divisor for the bar; only this copy runs down.
    _currWaitTime = _waitTime;
    _getUpTime = 0.0f;
    SetTrigger(owner, "Idle");
    SetTrigger(owner, "Tackled");
    ShowWidget(owner->_playerHealthInfoWidget, true);
}

void TackledMainState::Execute() {
    Player* owner = Owner();
    if (!_hasExitedStartTackledState) {
        // With the default 3 s, 1.5 s left fills half the bar. Drawing before subtracting shows it
        // full on the first tick.
        owner->_playerHealthInfoWidget.SetFillAmount(_currWaitTime / _waitTime);
        _currWaitTime -= engine::Time::deltaTime();
        if (_currWaitTime <= 0.0f) {
            _hasExitedStartTackledState = true;
            SetTrigger(owner, "ExitStartTackled");
        }
        // The get-up clock starts on the tick after the trigger, so the two phases never share a
        // tick.
        return;
    }
    _getUpTime += engine::Time::deltaTime();
    if (_getUpTime >= kMaxGetUpTime) SuperMachine()->ChangeState<GoToHomeMainState>();
}

void TackledMainState::Exit() {
    Player* owner = Owner();
    ResetTrigger(owner, "Idle");
    ResetTrigger(owner, "Tackled");
    ShowWidget(owner->_playerHealthInfoWidget, false);
}

void TackledMainState::Instance_OnFinishTackledAnimExit() {
    // The notifier speaks for the machine's whole life; only a footballer that is down
    // gets up and goes home.
    if (SuperMachine()->IsCurrentState<TackledMainState>()) SuperMachine()->ChangeState<GoToHomeMainState>();
}

}  // namespace infield
