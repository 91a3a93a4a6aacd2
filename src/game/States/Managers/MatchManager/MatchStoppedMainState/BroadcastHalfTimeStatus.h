#pragma once
// The half-time banner, for one second.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class BroadcastHalfTimeStatus : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_stopped
