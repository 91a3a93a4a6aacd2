#pragma once
// Half time: the match waits, without limit, for the application to continue.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class HalfTime : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnContinueToSecondHalf();
};

}  // namespace match::match_stopped
