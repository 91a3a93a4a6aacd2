#pragma once
// Getting both teams onto the pitch, then waiting for the go signal.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match {

class InitMainState : public MatchManagerHState {
public:
    void AddStates() override;
};

}  // namespace match
