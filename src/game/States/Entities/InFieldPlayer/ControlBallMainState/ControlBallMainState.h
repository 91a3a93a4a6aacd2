#pragma once
// Dribbling with the ball at the feet until the footballer passes, shoots, is tackled, is
// told to wait or has the ball taken over by another footballer. The ball is carried
// (kinematic) for as long as the state lasts, and by this footballer alone.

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
    void Instance_OnBallTakenOver();
};

}  // namespace infield
