#pragma once
// Walking to the home spot, which may move with the formation on the way.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::go_to_home {

class SteerToHome : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    engine::Vec3 SteeringTarget;
};

}  // namespace infield::go_to_home
