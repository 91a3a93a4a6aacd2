#pragma once
// The team takes or defends a goal kick: the kicking team puts the ball on its goal-kick
// spot and its goalkeeper behind it, the other team drops back; both return to open play
// once the goalkeeper has kicked.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class GoalKickMainState : public TeamHState {
public:
    void AddStates() override;
};

}  // namespace team
