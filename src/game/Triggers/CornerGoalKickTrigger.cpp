/*
 * Lets the base raise its notice, then repeats the tag test, since the base returns no result,
 * before sending the position.
 */
#include "game/Triggers/CornerGoalKickTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/Utilities/ActionUtility.h"

void CornerGoalKickTrigger::OnTriggerEnter(engine::Collider& other) {
    BTrigger::OnTriggerEnter(other);
    if (IsBall(other)) ActionUtility::Invoke_Action<engine::Vec3>(other.transform().position(), OnCollidedWithBall);
}
