#pragma once
// The team waits in its place until the opponent's goalkeeper has kicked, then defends.

#include "game/States/Entities/Team/TeamState.h"

namespace team::goal_kick {

class DefendGoalKick : public TeamState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnOppTakeGoalKick();
};

}  // namespace team::goal_kick
