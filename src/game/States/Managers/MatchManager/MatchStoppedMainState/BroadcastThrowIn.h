#pragma once
// The throw-in banner, for three seconds before the teams are called to it.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class BroadcastThrowIn : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_stopped
