#pragma once
// The tackler slides in at the ball: the holder goes down at once, the tackler slides up to
// a few metres with the ball caught at its feet, and once the tackle animation has played
// out it takes the ball if the ball is still within its reach; otherwise the tackle missed.
// An opponent who picked the ball up during the slide goes down in turn if the tackler can
// reach it; a team-mate who did keeps it. Either way one footballer has the ball.

#include "engine/animation/Animator.h"
#include "engine/core/Subscriptions.h"
#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

class FinishTackleAnimBehaviour;

namespace infield {

class TackleMainState : public InFieldPlayerState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // If the tackle animation has not reported its end this long after the tackle began
    // (it takes about 2 s), the tackle counts as played out. A footballer without the
    // animation, or whose animator skipped it, would otherwise never get up from the slide.
    static constexpr float kMaxTackleAnimationTime = 3.0f;

    float _maxTravelDistance = 3.0f;
    float _waitTime = 0.0f;
    engine::Vec3 _playerStartPosition;
    engine::Vec3 _target;
    bool _hasReachedTarget = false;
    bool _hasExitedFinishTackleState = false;
    bool _isTackleSuccessful = false;
    FinishTackleAnimBehaviour* _finishTackleAnimBehaviour = nullptr;
    // Seconds since the tackle began.
    float _tackleTime = 0.0f;

private:
    void FinishTackle();
    void Instance_OnFinishTackleAnimExit();

    // The end of the animation is listened to for the machine's whole life; the record
    // lets go of the behaviour's event only if the animator has not taken it away first.
    engine::Subscriptions _subscriptionsForLife;
};

}  // namespace infield
