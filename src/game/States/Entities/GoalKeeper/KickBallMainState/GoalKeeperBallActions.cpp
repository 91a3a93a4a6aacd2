/*
 * Helper functions for the goalkeeper's kicking and throwing states, covering the fallback
 * clearance, the animator layer test and the handover of the ball. They keep no state between
 * calls: each works on the keeper or hand passed in, and those that move or free the ball act on
 * the one shared Ball instance.
 */
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
// The longest clearance a goalkeeper kicks (metres).
constexpr float kClearanceReach = 40.0f;
}  // namespace

::Pass MakeClearance(const Player& keeper, const Vec3& direction, float minDistance) {
    // Power first, then distance: the two draws in this order.
    const float power = keeper.BallLongPassArriveVelocity() * (1.0f + engine::Random::value());
    // With minDistance 20, a draw of 0.5 gives 20 + 0.5 * (40 - 20) = 30 metres.
    const float distance = minDistance + engine::Random::value() * (kClearanceReach - minDistance);
    ::Pass pass;
    pass.SetKickPower(power);
    pass.SetPassType(PassTypesEnum::Long);
    pass.SetToPosition(keeper.Position() + direction * distance);
    return pass;
}

Vec3 UpFieldDirection(const Player& keeper) {
    const Goal* own = keeper.TeamGoal();
    const Goal* opp = keeper.OppGoal();
    // With a goal missing the direction is zero, so a clearance built from it targets the keeper's
    // own position.
    if (!own || !opp) return Vec3::zero();
    return (opp->Position() - own->Position()).Flat().normalized();
}

bool IsLayerAtRest(const Player& keeper, int layerIndex) {
    const engine::Animator* animator = keeper.Animator();
    // A layer the controller does not have counts as at rest, and its state is never queried.
    if (!animator || layerIndex >= animator->layerCount()) return true;
    return animator->GetCurrentAnimatorStateInfo(layerIndex).IsName("New State");
}

void PutBallInHand(const engine::Transform* hand) {
    if (!hand) return;
    Ball* ball = Ball::Instance();
    ball->SetPosition(hand->position());
    ball->transform().SetRotation(hand->rotation());
}

void TakeBallFromItsHolder(const Player& keeper) {
    Player* holder = Ball::Instance()->CurrentOwner;
    if (!holder || holder == &keeper) return;
    if (keeper.IsTeamMate(holder))
        holder->Invoke_OnBallTakenOver();
    else
        holder->Invoke_OnTackled();
}

void LetGoOfBall(Player& keeper) {
    if (!keeper.HasBall) return;
    keeper.HasBall = false;
    Ball* ball = Ball::Instance();
    if (ball->transform().parent()) ball->transform().SetParent(nullptr, true);
    ball->EnablePhysics();
    // Ownership is cleared only while it is still this keeper's, so another player recorded as
    // owner keeps the ball.
    if (ball->CurrentOwner == &keeper) ball->CurrentOwner = nullptr;
}

}  // namespace goalkeeper
