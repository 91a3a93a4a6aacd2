#pragma once
// Between the halves: advance the end of play, turn the teams' common root, pass the
// kick-off to the side that did not start the match (or the extra time), and announce the
// second half.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class SwitchSides : public MatchManagerState {
public:
    void Enter() override;
};

}  // namespace match::match_stopped
