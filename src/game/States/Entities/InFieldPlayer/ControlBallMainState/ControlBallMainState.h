#pragma once
// Dribbling with the ball at the feet until the footballer passes, shoots, is tackled or is
// told to wait. The ball is carried (kinematic) for as long as the state lasts.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class ControlBallMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void Instance_OnTackled();
    void Instance_OnInstructedToWait();
};

}  // namespace infield
