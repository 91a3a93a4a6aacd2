#pragma once
// While its own team has the ball the goalkeeper walks to its home spot, which moves up
// and down with the formation, and stands there facing the ball.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class GoToHomeMainState : public GoalKeeperHState {
public:
    void AddStates() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void Instance_OnBecameTheClosestPlayerToBall();
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper
