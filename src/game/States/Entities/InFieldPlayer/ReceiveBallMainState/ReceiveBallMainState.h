#pragma once
// The receiver of a pass runs to where the ball is played and waits for it there. The ball
// counts as the receiver's while it travels; the receiver takes control when it reaches
// it, chases it when it has not arrived within the pass time plus 5 s, and goes home if
// its team loses the ball meanwhile.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class ReceiveBallMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Called before the state is entered, with the pass's time to target and target.
    void SetSteeringTarget(float ballTime, const engine::Vec3& position);

    // Time the receiver keeps waiting for the ball.
    float _ballTime = 0.0f;

private:
    void Instance_OnTeamLostControl();
    void Instance_OnInstructedToWait();
    void Instance_OnBallTakenOver();
};

}  // namespace infield
