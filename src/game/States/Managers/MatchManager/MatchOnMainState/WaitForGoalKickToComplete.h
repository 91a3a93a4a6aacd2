#pragma once
// The goal kick has been announced: a second later both teams are told to take or defend
// it, and play resumes when a team reports it taken.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_on {

class WaitForGoalKickToComplete : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedTakeGoalKickEvent = false;
    // Counts down to repeating an unanswered call.
    float callRepeatWaitTime = 0.0f;

private:
    void MakeCall();
    void Instance_OnTakeGoalKick();
};

}  // namespace match::match_on
