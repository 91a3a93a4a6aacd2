#pragma once
// Hands over to the pass or the shot, whichever the holder decided on.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::kick_ball {

class CheckKickType : public InFieldPlayerState {
public:
    void Enter() override;
};

}  // namespace infield::kick_ball
