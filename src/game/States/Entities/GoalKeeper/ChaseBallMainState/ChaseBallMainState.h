#pragma once
// Running down a loose ball to pick it up or kick it away. The chase itself is not built
// yet: until it is, the goalkeeper carries on with what it was doing, so being picked to
// chase never leaves it standing in a state that nothing ends.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class ChaseBallMainState : public GoalKeeperState {
public:
    void Enter() override;
};

}  // namespace goalkeeper
