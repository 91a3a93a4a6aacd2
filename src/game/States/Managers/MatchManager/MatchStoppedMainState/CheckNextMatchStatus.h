#pragma once
// Chooses, on entry, what the stoppage leads to.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class CheckNextMatchStatus : public MatchManagerState {
public:
    void Enter() override;
};

}  // namespace match::match_stopped
