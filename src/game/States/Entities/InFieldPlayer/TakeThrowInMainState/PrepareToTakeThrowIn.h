#pragma once
// The thrower picks the ball up and lifts it above its head; a second later it starts
// looking for someone to throw to.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::take_throw_in {

class PrepareToTakeThrowIn : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Where the ball sits above the thrower's head: the model's authored point, or, for a
    // footballer without one, just above its head.
    static void PlaceBallAboveHead(Player& thrower);

    float waitTime = 1.0f;
};

}  // namespace infield::take_throw_in
