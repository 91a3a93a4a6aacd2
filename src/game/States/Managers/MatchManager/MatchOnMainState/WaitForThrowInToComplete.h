#pragma once
// The throw-in has been announced: a second later both teams are told where the ball
// went out, and play resumes when a team reports the throw taken.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_on {

class WaitForThrowInToComplete : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedTakeThrowInEvent = false;
    // Counts down to repeating an unanswered call.
    float callRepeatWaitTime = 0.0f;

private:
    void MakeCall();
    void Instance_OnTakeThrowIn();
};

}  // namespace match::match_on
