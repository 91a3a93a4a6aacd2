#pragma once
// Where the goalkeeper goes once it has dealt with the ball: holding a caught ball until
// its team calls for the counter kick, or, empty-handed, standing until the ball comes
// close enough to its goal to need tending. Here it neither chases nor reacts to shots.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class IdleMainState : public GoalKeeperHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper
