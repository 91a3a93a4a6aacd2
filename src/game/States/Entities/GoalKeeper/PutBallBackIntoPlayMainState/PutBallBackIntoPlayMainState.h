#pragma once
// The counter kick after the goalkeeper has taken the ball into its hands: it picks a
// team-mate, turns to him and throws the ball (underarm short, overarm long up to 30 m) or
// drop-kicks it (long beyond 30 m), reports the release and is idle again half a second
// later. Its name plate shows meanwhile. Told to go home or to wait, it does so at once.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class PutBallBackIntoPlayMainState : public GoalKeeperHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToGoToHome();
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper
