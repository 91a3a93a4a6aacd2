/*
 * Merges the events of three triggers into one, adding the owning team to the position each of
 * them reports.
 */
#include "game/Triggers/CornerGoalKickTriggers.h"

#include "game/Triggers/CornerGoalKickTrigger.h"
#include "game/Utilities/ActionUtility.h"

void CornerGoalKickTriggers::Awake() {
    // A trigger left unset is skipped; the others still work.
    for (CornerGoalKickTrigger* t :
         {CentralCornerGoalKickTrigger, LeftCornerGoalKickTrigger, RightCornerGoalKickTrigger})
        if (t)
            _subscriptionsForLife.Add<&CornerGoalKickTriggers::Instance_OnCollidedWithBall>(t->OnCollidedWithBall,
                                                                                            this);
}

// The owner is read at each event, so it may be assigned after Awake.
void CornerGoalKickTriggers::Instance_OnCollidedWithBall(engine::Vec3 position) {
    ActionUtility::Invoke_Action<Team*, engine::Vec3>(_owner, position, OnCollidedWithBall);
}
