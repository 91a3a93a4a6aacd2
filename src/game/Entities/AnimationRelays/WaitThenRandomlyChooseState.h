#pragma once
// Sits on idle animation states: after a random part of its wait it asks the animator for
// one of the idle variations (the integer "RandomState", 1 to _numberOfStates), so that
// footballers standing about do not all fidget in step.

#include "engine/animation/StateMachineBehaviour.h"

class WaitThenRandomlyChooseState : public engine::StateMachineBehaviour {
public:
    // Reads the authored _waitTime and _numberOfStates.
    void Configure(const engine::BehaviourParams& params) override;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    float _waitTime = 3.0f;
    int _numberOfStates = 0;
    float actualWaitTime = 0.0f;
};
