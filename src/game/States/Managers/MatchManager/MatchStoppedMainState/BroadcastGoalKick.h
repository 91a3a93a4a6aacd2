#pragma once
// The goal-kick banner, for three seconds before the teams are called to it.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class BroadcastGoalKick : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_stopped
