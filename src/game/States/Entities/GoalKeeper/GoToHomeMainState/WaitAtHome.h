#pragma once
// Standing on the home spot facing the ball until the spot moves away.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::go_to_home {

class WaitAtHome : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
};

}  // namespace goalkeeper::go_to_home
