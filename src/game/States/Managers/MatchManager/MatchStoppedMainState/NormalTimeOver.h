#pragma once
// Normal time ended level: the match waits, without limit, for the decision to play extra
// time.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class NormalTimeOver : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnContinueToNormalTime();
};

}  // namespace match::match_stopped
