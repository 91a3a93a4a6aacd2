/*
 * Raises the OnExit event each time the animator reports leaving the state, without looking at
 * which state or layer it was.
 */
#include "game/Entities/AnimationRelays/FinishTackleAnimBehaviour.h"

#include "game/Utilities/ActionUtility.h"

void FinishTackleAnimBehaviour::OnStateExit(engine::Animator& /*animator*/,
                                            const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    ActionUtility::Invoke_Action(_onExit);
}
