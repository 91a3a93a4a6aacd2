#pragma once
// Play has stopped: announce why, then restart it, run half time, wait for the decision
// on extra time, or end the match.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_on {

class MatchStoppedMainState : public MatchManagerHState {
public:
    void AddStates() override;
    void Enter() override;
};

}  // namespace match::match_on
