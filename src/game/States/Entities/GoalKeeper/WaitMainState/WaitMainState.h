#pragma once
// The goalkeeper stands still while play is stopped, with empty hands: a ball it still held
// is let go for the restart. Possession changes and shots mean nothing here; only an
// instruction from its team moves it on.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class WaitMainState : public GoalKeeperState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToDefendCornerKick();
    void Instance_OnInstructedToGoToHome();
    void Instance_OnInstructedToTakeGoalKick();
};

}  // namespace goalkeeper
