#pragma once
// Sits on the tackler's recovery animation state and says when that state is over: the
// tackling footballer takes the ball only once the tackle has been played out.

#include "engine/core/Event.h"
#include "engine/animation/StateMachineBehaviour.h"

class FinishTackleAnimBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Event<>& OnExit() { return _onExit; }

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    engine::Event<> _onExit;
};
