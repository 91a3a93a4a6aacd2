/*
 * Passes the animator's state-exit call on as the OnExit event, using none of the call's
 * arguments.
 */
#include "game/Entities/AnimationRelays/FinishTackledAnimBehaviour.h"

#include "game/Utilities/ActionUtility.h"

void FinishTackledAnimBehaviour::OnStateExit(engine::Animator& /*animator*/,
                                             const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    ActionUtility::Invoke_Action(_onExit);
}
