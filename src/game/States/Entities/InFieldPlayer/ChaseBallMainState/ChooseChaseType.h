#pragma once
// Hands the chase to the user's stick or to the footballer's own judgement.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::chase_ball {

class ChooseChaseType : public InFieldPlayerState {
public:
    void Enter() override;
};

}  // namespace infield::chase_ball
