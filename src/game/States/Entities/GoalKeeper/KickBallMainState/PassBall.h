#pragma once
// The kick itself: the clip for a short or a long ball, and the pass made at the moment the
// foot meets the ball.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::kick_ball {

class PassBall : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Seconds since the kick clip was asked for.
    float _timeSinceKickStarted = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace goalkeeper::kick_ball
