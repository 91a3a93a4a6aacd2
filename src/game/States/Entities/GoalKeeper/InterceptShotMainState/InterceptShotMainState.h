#pragma once
// Meeting a shot at the own goal. On entry the goalkeeper plans once where the ball will
// cross its path and whether there is time to spare; with time to spare it dives at that
// point, otherwise it steps across to it. Once begun, the interception runs to its own end:
// no instruction is heard until the goalkeeper is idle again (or back on its line after a
// step across that found no ball).

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class InterceptShotMainState : public GoalKeeperHState {
public:
    void AddStates() override;
};

}  // namespace goalkeeper
