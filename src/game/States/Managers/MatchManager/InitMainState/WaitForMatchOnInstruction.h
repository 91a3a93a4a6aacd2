#pragma once
// Both teams stand ready; the match starts on the application's go signal.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match::init {

class WaitForMatchOnInstruction : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnMesssagedToSwitchToMatchOn();
};

}  // namespace match::init
