#pragma once
// Hands the ball to the user's controls or to the footballer's own judgement.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::control_ball {

class ChooseControlType : public InFieldPlayerState {
public:
    void Enter() override;
};

}  // namespace infield::control_ball
