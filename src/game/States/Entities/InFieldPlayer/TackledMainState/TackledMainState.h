#pragma once
// The footballer who lost the ball to a tackle lies down for a few seconds under a draining
// health bar, then gets up; when the get-up is over it goes home. It hears no instruction
// meanwhile.

#include "engine/animation/Animator.h"
#include "engine/core/Subscriptions.h"
#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

class FinishTackledAnimBehaviour;

namespace infield {

class TackledMainState : public InFieldPlayerState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // If the get-up animation has not reported its end this long after the get-up began (it
    // takes under 1.5 s), the footballer is up anyway. Its team waits for every footballer
    // at each stoppage, so one that never got up would stop the match.
    static constexpr float kMaxGetUpTime = 3.0f;

    float _waitTime = 3.0f;
    float _currWaitTime = 0.0f;
    bool _hasExitedStartTackledState = false;
    FinishTackledAnimBehaviour* _finishTackledAnimBehaviour = nullptr;
    // Seconds since the get-up began.
    float _getUpTime = 0.0f;

private:
    void Instance_OnFinishTackledAnimExit();

    // The end of the animation is listened to for the machine's whole life; the record
    // lets go of the behaviour's event only if the animator has not taken it away first.
    engine::Subscriptions _subscriptionsForLife;
};

}  // namespace infield
