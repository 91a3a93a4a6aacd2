#pragma once
// Sits on the get-up animation state of a tackled footballer and says when it is over: the
// footballer is back on its feet and can play again.

#include "engine/core/Event.h"
#include "engine/animation/StateMachineBehaviour.h"

class FinishTackledAnimBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Event<>& OnExit() { return _onExit; }

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    engine::Event<> _onExit;
};
