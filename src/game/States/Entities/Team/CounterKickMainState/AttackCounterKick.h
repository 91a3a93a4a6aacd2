#pragma once
// Our goalkeeper holds the ball: the team pushes up a little and its footballers go home;
// after three seconds, as soon as the goalkeeper stands idle with the ball, it is told to
// put it back into play. Once it has, the team attacks.

#include "game/States/Entities/Team/TeamState.h"

namespace team::counter_kick {

class AttackCounterKick : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool _hasSendMessage = false;
    float _waitTime = 3.0f;
    float _lengthPitch = 90.0f;
    // Time the goalkeeper has been kept waiting for since the three seconds ran out, and
    // since it was told to put the ball back.
    float _sinceDue = 0.0f;
    float _sinceInstructed = 0.0f;

private:
    // The goalkeeper never came to stand idle with the ball.
    void BringGoalKeeperToIdle();
    // The goalkeeper never reported the ball back in play: the team puts it in play.
    void PutBallBackForGoalKeeper();

    void Instance_OnPutBallBackIntoPlay();

    Player* _keeper = nullptr;
};

}  // namespace team::counter_kick
