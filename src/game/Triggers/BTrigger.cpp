/*
 * Compares the tag of whatever enters with "Ball" and raises the event, which carries no
 * arguments, on a match.
 */
#include "game/Triggers/BTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/Utilities/ActionUtility.h"

bool BTrigger::IsBall(const engine::Collider& other) { return other.gameObject().CompareTag("Ball"); }

void BTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsBall(other)) ActionUtility::Invoke_Action(OnCollidedWithBall);
}
