#pragma once
// Meeting a shot at the own goal by stepping across or diving. The interception itself is
// not built yet: until it is, the goalkeeper goes straight back to tending its line, so a
// shot never leaves it standing in a state that nothing ends.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class InterceptShotMainState : public GoalKeeperState {
public:
    void Enter() override;
};

}  // namespace goalkeeper
