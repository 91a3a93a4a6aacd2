#pragma once
// Where every goalkeeper starts: it derives its match values once and then only waits for
// its team's first wait instruction.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class InitMainState : public GoalKeeperState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper
