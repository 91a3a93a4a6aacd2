#pragma once
// Standing on the home spot facing the ball; when the spot moves away the footballer
// waits a little (a faster footballer waits longer, at most its speed rating in seconds)
// before walking after it.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::go_to_home {

class WaitAtHome : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool _isAtTarget = false;
    float _randomWaitTime = 0.0f;
};

}  // namespace infield::go_to_home
