/*
 * Sprints at the ball and, once it is within reach, decides how the chase ends. Execute asks in a
 * fixed order: too far from goal, ball not yet in reach, a team-mate in control, inside the own
 * area, and last a kick. Changes through SuperMachine leave the chase altogether, while the one
 * through Machine moves to the sibling state GetBall.
 */
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/RunDownBall.h"

#include <optional>

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/GetBall.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/KickBallMainState.h"

namespace goalkeeper::chase_ball {

void RunDownBall::Enter() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->Speed = owner->ActualSprintSpeed;
    movement->Steer = true;
    movement->Track = true;
    SetFloatNow(owner, "Forward", 1.0f);
    SetFloatNow(owner, "Turn", 0.0f);
    SetTrigger(owner, "TendGoal");
}

void RunDownBall::Execute() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    ::RPGMovement* movement = owner->RPGMovement();
    // The target is a position, not the ball itself, so it is renewed on each tick to follow a
    // rolling ball.
    movement->SetMoveTarget(ball->Position());
    movement->SetRotateFacePosition(ball->Position());

    // Tested before reach, so even a ball at the goalkeeper's feet is given up here.
    if (owner->IsTooFarFromGoalMouth()) {
        SuperMachine()->ChangeState<GoToHomeMainState>();
        return;
    }
    if (!owner->IsBallWithinControllableDistance()) return;
    // A team-mate with the ball at its feet keeps it.
    if (Player* holder = ball->CurrentOwner;
        holder && owner->IsTeamMate(holder) && holder->IsBallWithinControllableDistance()) {
        SuperMachine()->ChangeState<GoToHomeMainState>();
        return;
    }
    if (owner->IsInsideMyTeamEighteenArea()) {
        Machine()->ChangeState<GetBall>();
        return;
    }

    // Outside the area the ball may only be kicked.
    TakeBallFromItsHolder(*owner);
    std::optional<::Pass> pass;
    // The optional is read in the true branch alone; without a pass, a clearance along the
    // flattened forward direction fills the same field.
    if (owner->CanPass(pass, true)) {
        owner->KickDecision = KickDecisions::Pass;
        owner->Pass = *pass;
    } else {
        owner->KickDecision = KickDecisions::Clear;
        owner->Pass = MakeClearance(*owner, owner->transform().forward().Flat().normalized(), 0.0f);
    }
    // Decision and pass are stored on the owner first, because the state change carries no
    // arguments.
    SuperMachine()->ChangeState<KickBallMainState>();
}

void RunDownBall::Exit() {
    Player* owner = Owner();
    // Undoes the steering and tracking from Enter; Speed keeps the sprint value.
    owner->RPGMovement()->Steer = false;
    owner->RPGMovement()->Track = false;
    ResetTrigger(owner, "TendGoal");
}

}  // namespace goalkeeper::chase_ball
