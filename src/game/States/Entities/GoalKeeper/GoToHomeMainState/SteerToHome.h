#pragma once
// Walking to the home spot, following it as the formation moves it.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::go_to_home {

class SteerToHome : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;

    // The home point being walked to.
    engine::Vec3 SteeringTarget;
};

}  // namespace goalkeeper::go_to_home
