#pragma once
// The banner at the end of a level normal time, for one second.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class BroadcastNormalTimeIsOver : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_stopped
