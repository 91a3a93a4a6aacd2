#pragma once
// Sprinting at the ball. Within reach of it: inside the own penalty area the goalkeeper
// picks it up; outside it passes to a safe team-mate or, with none, clears it up to 40 m
// straight ahead. Farther than 30 m from its goal it turns back home.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::chase_ball {

class RunDownBall : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
};

}  // namespace goalkeeper::chase_ball
