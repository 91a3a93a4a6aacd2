/*
 * Measures the goal mouth once in Awake and passes the goal trigger's ball contact on as the
 * goal's own OnCollideWithBall event.
 */
#include "game/Entities/Goal.h"

#include <cmath>

#include "game/Triggers/GoalTrigger.h"
#include "game/Utilities/ActionUtility.h"

engine::Vec3 Goal::Position() const { return transform().position(); }

engine::Vec3 Goal::ShotTargetReferencePoint() const { return _shotTargetReferencePoint->position(); }

void Goal::Awake() {
    const GoalMouth& m = _goalMouth;
    // Measured only here, so moving the posts or the reference later leaves these corners stale.
    if (GoalLineReference && m._pointBottomLeft && m._pointBottomRight) {
        BottomLeftRelativePosition = GoalLineReference->InverseTransformPoint(m._pointBottomLeft->position());
        BottomRightRelativePosition = GoalLineReference->InverseTransformPoint(m._pointBottomRight->position());
    }
    // The difference is the true mouth height only while both markers share one parent frame.
    if (m._pointTopLeft && m._pointBottomLeft)
        _goalHeight = std::fabs(m._pointTopLeft->localPosition().y - m._pointBottomLeft->localPosition().y);
    if (_goalTrigger) {
        _goalTrigger->Goal = this;
        _subscriptionsForLife.Add<&Goal::Instance_OnCollidedWithBall>(_goalTrigger->OnCollidedWithBall, this);
    }
}

void Goal::Instance_OnCollidedWithBall() { ActionUtility::Invoke_Action(OnCollideWithBall); }
