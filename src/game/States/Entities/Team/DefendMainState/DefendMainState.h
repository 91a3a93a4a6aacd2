#pragma once
// The team is without the ball: its footballers go home at once, and after a short random
// delay the nearest one chases the ball while the home spots drop back.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class DefendMainState : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool _canDefend = false;
    float _waitTime = 0.0f;
    float _pitchLength = 0.0f;
    // The footballer last sent to chase; kept from one defending spell to the next.
    TeamPlayer* _closestPlayerToBall = nullptr;

private:
    void TriggerChase();
    void DropBack();

    void Instance_OnGoalKeeperGainedBallControl();
    void Instance_OnGainPossession();
    void Instance_OnMessagedToStop();
};

}  // namespace team
