#pragma once
// The team waits through a stoppage: it keeps telling its footballers to wait until every
// one of them does, and takes the restart the match announces next.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class WaitMainState : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    // True when none of this team's footballers touched the ball last: the restart is ours.
    bool OpponentTouchedLast() const;

    void Instance_OnMessagedToTakeCornerKick();
    void Instance_OnMessagedToTakeGoalKick();
    void Instance_OnMessagedToTakeKickOff();
    void Instance_OnMessagedToTakeThrowIn();
};

}  // namespace team
