#pragma once
// Kicking the ball away after a chase. The kick itself is not built yet: until it is, the
// goalkeeper goes home at once, where every kick ends anyway.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class KickBallMainState : public GoalKeeperState {
public:
    void Enter() override;
};

}  // namespace goalkeeper
