#pragma once
// The team has the ball: its footballers go home at once, and after a short random delay
// the home spots push up the pitch with the ball.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class AttackMainState : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool _canAttack = false;
    float _waitTime = 0.0f;

private:
    void Instance_OnGoalKeeperGainedBallControl();
    void Instance_OnLostPossession();
    void Instance_OnMessagedToStop();
};

}  // namespace team
