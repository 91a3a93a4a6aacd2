#pragma once
// The match proper: every period, every stoppage and every restart runs inside this
// state, which is entered once per match.

#include "engine/core/Subscriptions.h"
#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match {

class MatchOnMainState : public MatchManagerHState {
public:
    void AddStates() override;
    void Enter() override;

private:
    // Made on entry and kept to the end of the match: this state is not left before then.
    engine::Subscriptions _connectionsForTheMatch;
};

}  // namespace match
