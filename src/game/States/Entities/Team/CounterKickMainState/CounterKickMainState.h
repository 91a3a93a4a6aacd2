#pragma once
// A goalkeeper holds the ball and puts it back into play. The set-piece play arrives with
// the set pieces; until then the state only completes the team's roster and keeps whose
// goalkeeper made the catch.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class CounterKickMainState : public TeamState {
public:
    // The catch was made by this team's own goalkeeper.
    bool GoalKeeperHasBall = false;
};

}  // namespace team
