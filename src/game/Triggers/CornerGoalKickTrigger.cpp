/*
 * Raises two events for one entry: the base's, then this class's own with the ball's position at
 * that moment.
 */
#include "game/Triggers/CornerGoalKickTrigger.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "game/Utilities/ActionUtility.h"

void CornerGoalKickTrigger::OnTriggerEnter(engine::Collider& other) {
    BTrigger::OnTriggerEnter(other);
    if (IsBall(other))
        ActionUtility::Invoke_Action<engine::Vec3>(other.transform().position(),
                                                   OnCollidedWithBall);
}
