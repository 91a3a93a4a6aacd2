#pragma once
// The goal banner, for three seconds before the next kick-off.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class BroadcastGoalScored : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_stopped
