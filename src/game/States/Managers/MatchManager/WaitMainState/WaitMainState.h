#pragma once
// Before anything: the match scene is loaded and waits for the application to hand over
// the match and start it.

#include "game/States/Managers/MatchManager/MatchManagerState.h"

namespace match {

class WaitMainState : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInitialize();
};

}  // namespace match
