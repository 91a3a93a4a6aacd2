#pragma once
// Running down a loose ball as the team member closest to it: inside its own penalty area
// the goalkeeper picks the ball up, outside it kicks it away, and too far from its goal it
// gives up and goes home. Going home or waiting on instruction ends the chase at any time,
// except that a pick-up, once begun, is finished first.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class ChaseBallMainState : public GoalKeeperHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToGoToHome();
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper
