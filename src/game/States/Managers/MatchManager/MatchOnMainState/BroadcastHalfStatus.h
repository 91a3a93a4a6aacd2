#pragma once
// One second of "First Half" or "Second Half" before the kick-off.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_on {

class BroadcastHalfStatus : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_on
