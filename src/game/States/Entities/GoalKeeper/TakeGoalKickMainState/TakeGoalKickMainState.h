#pragma once
// The goal kick. The team has put the ball on a goal-kick spot and the goalkeeper just
// behind it; the goalkeeper picks a team-mate, kicks the ball off the ground to him, reports
// the kick and, after a short recovery, goes home. Its name plate shows meanwhile.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class TakeGoalKickMainState : public GoalKeeperHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper
