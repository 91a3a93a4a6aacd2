/*
 * Raises the base notice first, then checks the tag again, as the base reports no outcome, and
 * sends the ball's position at entry.
 */
#include "game/Triggers/ThrowInTrigger.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "game/Utilities/ActionUtility.h"

void ThrowInTrigger::OnTriggerEnter(engine::Collider& other) {
    BTrigger::OnTriggerEnter(other);
    if (IsBall(other))
        ActionUtility::Invoke_Action<engine::Vec3>(other.transform().position(),
                                                   OnCollidedWithBall);
}
