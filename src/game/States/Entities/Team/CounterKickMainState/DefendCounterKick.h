#pragma once
// The opponent's goalkeeper holds the ball: the team drops back and its footballers go
// home; once the goalkeeper has put the ball back into play, the team defends.

#include "game/States/Entities/Team/TeamState.h"

namespace team::counter_kick {

class DefendCounterKick : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float _lengthPitch = 90.0f;
    // Time spent waiting for the opponent's goalkeeper.
    float _waited = 0.0f;

private:
    void Instance_OnOppPutBallBackIntoPlay();

    Player* _oppKeeper = nullptr;
};

}  // namespace team::counter_kick
