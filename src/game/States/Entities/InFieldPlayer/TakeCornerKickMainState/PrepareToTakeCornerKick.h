#pragma once
// The pause before a corner. Its clock is set once, when the footballer is created, and
// never again: a footballer's first corner of the match waits a second, its later ones go
// on at once.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::take_corner_kick {

class PrepareToTakeCornerKick : public InFieldPlayerState {
public:
    void Execute() override;

    float waitTime = 1.0f;
};

}  // namespace infield::take_corner_kick
