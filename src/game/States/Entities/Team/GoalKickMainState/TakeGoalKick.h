#pragma once
// The goalkeeper is sent to take the goal kick (after a short pause before the team's first
// goal kick of the match); once it reports the kick, the team attacks.

#include "game/States/Entities/Team/TeamState.h"

namespace team::goal_kick {

class TakeGoalKick : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The goalkeeper taking the kick; set by PrepareForGoalKick.
    TeamPlayer* ControllingPlayer = nullptr;
    bool executed = false;
    // Used up by the first goal kick of the match and never reset.
    float waitTime = 1.0f;
    // Time since the goalkeeper was sent to take the kick.
    float _sinceInstructed = 0.0f;

private:
    // The goalkeeper was sent to take the kick but has been told to wait since.
    bool KeeperSentToWait() const;
    // The goalkeeper never reported a kick: the team kicks for it.
    void KickForGoalKeeper();

    void Instance_OnTakeGoalKick();

    Player* _keeper = nullptr;
};

}  // namespace team::goal_kick
