#pragma once
// The match proper: every period, every stoppage and every restart runs inside this
// state, which is entered once per match.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match {

class MatchOnMainState : public MatchManagerHState {
public:
    void AddStates() override;
    void Enter() override;
};

}  // namespace match
