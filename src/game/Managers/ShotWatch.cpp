/*
 * Decides how a shot ended by comparing the ball's position from one look to the next in the
 * goal's own frame. Begin stores the goal, the keeper, the last touch and a starting position;
 * Update then tests the line first, followed by the keeper, new touches, ownership and elapsed
 * time. End forces a verdict on a shot that is still open. Every outcome goes through Close, which
 * clears the goal, so each shot yields one result and later calls return nothing until the next
 * Begin.
 */
#include "game/Managers/ShotWatch.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"

using engine::Vec3;

namespace {
// The ball's centre in the goal's frame (x across the mouth, y up, z into the pitch).
Vec3 BallCentreInGoal(const Goal& goal) {
    const Ball* ball = Ball::Instance();
    const float r = ball->SphereCollider ? ball->SphereCollider->radius : 0.0f;
    // The radius is added along world up before the conversion, so the lift does not depend on how
    // the goal is turned.
    return goal.transform().InverseTransformPoint(ball->Position() + Vec3(0.0f, r, 0.0f));
}
}  // namespace

const char* ShotOutcomeName(ShotOutcome outcome) {
    switch (outcome) {
        case ShotOutcome::Goal:
            return "goal";
        case ShotOutcome::Saved:
            return "saved";
        case ShotOutcome::Wide:
            return "wide";
        case ShotOutcome::Blocked:
            return "blocked";
    }
    return "";
}

// Overwrites an open shot without reporting it, so the caller ends the previous one first. A ball
// instance must exist.
void ShotWatch::Begin(const Goal& goal, const Player* keeper) {
    goal_ = &goal;
    keeper_ = keeper;
    lastTouchAtStrike_ = Ball::Instance()->OwnerWithLastTouch;
    // Without this starting point the first line check would measure from where an earlier shot
    // was last seen.
    previous_ = BallCentreInGoal(goal);
    keeperTouched_ = false;
    struckAt_ = engine::Time::time();
}

bool ShotWatch::KeeperHasIt() const { return keeper_ && keeper_->HasBall; }

std::optional<ShotOutcome> ShotWatch::CheckLine() {
    const Vec3 now = BallCentreInGoal(*goal_);
    const Vec3 before = previous_;
    // Stored before any return, so each stretch of flight is tested once and the next one starts
    // where it ended.
    previous_ = now;
    if (!(before.z > 0.0f && now.z <= 0.0f)) return std::nullopt;
    // Where the flight went through the plane of the goal line.
    const float f = before.z / (before.z - now.z);
    const Vec3 at = before + (now - before) * f;
    const GoalMouth& m = goal_->_goalMouth;
    float left = -3.66f, right = 3.66f;
    if (m._pointBottomLeft && m._pointBottomRight) {
        const float a = goal_->transform().InverseTransformPoint(m._pointBottomLeft->position()).x;
        // The points are sorted by x because the one named left may have the larger x in the
        // goal's frame.
        const float b = goal_->transform().InverseTransformPoint(m._pointBottomRight->position()).x;
        left = std::min(a, b);
        right = std::max(a, b);
    }
    const bool inMouth = at.x >= left && at.x <= right && at.y <= goal_->GoalHeight();
    if (inMouth) return Close(ShotOutcome::Goal);
    return Close(keeperTouched_ ? ShotOutcome::Saved : ShotOutcome::Wide);
}

std::optional<ShotOutcome> ShotWatch::Update() {
    if (!IsOpen()) return std::nullopt;
    // Checked before touches and ownership, so a ball that crosses the line and is touched within
    // the same frame is judged by the crossing.
    if (auto crossed = CheckLine()) return crossed;
    if (KeeperHasIt()) return Close(ShotOutcome::Saved);
    const Ball* ball = Ball::Instance();
    const Player* touch = ball->OwnerWithLastTouch;
    if (touch != lastTouchAtStrike_) {
        if (touch && touch == keeper_) {
            // Parried or deflected: it may still go in.
            keeperTouched_ = true;
            // Remembering the keeper's touch keeps the shot open on later frames, while a touch by
            // anyone else still differs and closes it as saved.
            lastTouchAtStrike_ = touch;
        } else {
            return Close(keeperTouched_ ? ShotOutcome::Saved : ShotOutcome::Blocked);
        }
    }
    // Someone has the ball at the feet again, the shooter included: the shot fell short.
    if (ball->CurrentOwner) return Close(keeperTouched_ ? ShotOutcome::Saved : ShotOutcome::Blocked);
    if (engine::Time::time() - struckAt_ > kMaxFlightSeconds) return End();
    return std::nullopt;
}

std::optional<ShotOutcome> ShotWatch::End() {
    if (!IsOpen()) return std::nullopt;
    // Catches a crossing made since the last Update, such as when a goal stops play before the
    // frame's look at the ball.
    if (auto crossed = CheckLine()) return crossed;
    if (KeeperHasIt() || keeperTouched_) return Close(ShotOutcome::Saved);
    return Close(ShotOutcome::Wide);
}

ShotOutcome ShotWatch::Close(ShotOutcome outcome) {
    goal_ = nullptr;
    keeper_ = nullptr;
    return outcome;
}
