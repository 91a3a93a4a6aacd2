#pragma once
// The user's ball holder: the stick steers the dribble, "LongPass" and "ShortPass/Press"
// pass along the stick (or the facing when it is centred), "Shoot" shoots.

#include <optional>

#include "game/Entities/Pass.h"
#include "game/Entities/Shot.h"
#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::control_ball {

class ManualControl : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    std::optional<::Pass> _pass;
    std::optional<::Shot> _shot;

private:
    void Dribble();
};

}  // namespace infield::control_ball
