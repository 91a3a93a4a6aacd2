#pragma once
// The match is decided: hand over to the match-over state.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::match_stopped {

class TriggerMatchOver : public MatchManagerState {
public:
    void Enter() override;
};

}  // namespace match::match_stopped
