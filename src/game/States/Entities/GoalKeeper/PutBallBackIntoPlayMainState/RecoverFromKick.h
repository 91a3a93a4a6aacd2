#pragma once
// Half a second after the release the goalkeeper is idle again, now without the ball.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::put_ball_back_into_play {

class RecoverFromKick : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

}  // namespace goalkeeper::put_ball_back_into_play
