#pragma once
// The holder turns toward its target and strikes the pass or shot its control state chose.
// The strike happens on the kick animation's contact frame, not on a timer.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class KickBallMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
};

}  // namespace infield
