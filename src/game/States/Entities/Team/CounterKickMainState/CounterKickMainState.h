#pragma once
// A goalkeeper holds the ball: its team pushes up and waits for it to throw or kick the
// ball back into play, the other team drops back. The clock runs on meanwhile, so a stop
// (the end of a half) can come in the middle of it: then the team waits like any other.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class CounterKickMainState : public TeamHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

    // The catch was made by this team's own goalkeeper; set by the state that comes here.
    bool GoalKeeperHasBall = false;

private:
    void Instance_OnMessagedToStop();
};

}  // namespace team
