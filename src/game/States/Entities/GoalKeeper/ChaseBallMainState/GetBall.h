#pragma once
// Picking the ball up inside the own penalty area, also from an opponent's feet. The ball
// is the goalkeeper's from the first frame (both teams go into the counter kick); the
// hands reach for it with the scoop clip and carry it from the clip's contact frame on.
// When the clip has ended the goalkeeper is idle, holding the ball.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::chase_ball {

class GetBall : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void OnAnimatorExecuteIK(int layerIndex) override;
    void Exit() override;

    // The scoop clip has reached the moment the hands hold the ball.
    bool hasGrabbedBall = false;
    // Seconds since the pick-up began, while the hands do not hold the ball yet.
    float _timeSincePickUp = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace goalkeeper::chase_ball
