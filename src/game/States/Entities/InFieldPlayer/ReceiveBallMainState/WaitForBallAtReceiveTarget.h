#pragma once
// Standing on the pass target, turned to the ball, until it arrives.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::receive_ball {

class WaitForBallAtReceiveTarget : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
};

}  // namespace infield::receive_ball
