#pragma once
// One second of "Normal Time" or "Extra Time" before the half is announced.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_on {

class BroadcastMatchStatus : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
};

}  // namespace match::match_on
