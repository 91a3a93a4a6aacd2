#include "game/Entities/AnimationRelays/WaitThenRandomlyChooseState.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void WaitThenRandomlyChooseState::Configure(const engine::BehaviourParams& params) {
    _waitTime = params.GetFloat("_waitTime", _waitTime);
    _numberOfStates = params.GetInt("_numberOfStates", _numberOfStates);
}

void WaitThenRandomlyChooseState::OnStateEnter(engine::Animator& /*animator*/,
                                               const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    actualWaitTime = _waitTime * engine::Random::value();
}

void WaitThenRandomlyChooseState::OnStateUpdate(engine::Animator& animator,
                                                const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    actualWaitTime -= engine::Time::deltaTime();
    // Drawn again on every update until the animator leaves the state, which is what
    // eventually happens once a variation's transition fires.
    if (actualWaitTime <= 0.0f) animator.SetInteger("RandomState", engine::Random::Range(1, _numberOfStates + 1));
}

void WaitThenRandomlyChooseState::OnStateExit(engine::Animator& animator,
                                              const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    animator.SetInteger("RandomState", 0);
}
