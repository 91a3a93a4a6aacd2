#pragma once
// A team-mate of the corner taker: it looks for free space in the penalty area near its
// place there (or, if it does not go up for corners, stays where it was put), and waits
// for the ball. It receives the corner if it is played to it.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class SupportCornerKickMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToGoToHome();
    void Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void Instance_OnInstructedToWait();
};

}  // namespace infield
