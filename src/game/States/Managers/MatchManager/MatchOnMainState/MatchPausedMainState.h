#pragma once
// The user paused play: game time stands still until the resume request.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_on {

class MatchPausedMainState : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnExitMatchPaused();
};

}  // namespace match::match_on
