#pragma once
// Where every outfield footballer starts: it derives its match values and then only waits
// for its team's first wait instruction.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class InitMainState : public InFieldPlayerState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
};

}  // namespace infield
