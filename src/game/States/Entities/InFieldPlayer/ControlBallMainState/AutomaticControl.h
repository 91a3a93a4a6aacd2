#pragma once
// The computer's ball holder: it dribbles toward the opponents' goal, sometimes bursts
// forward past a player in its path, shoots when in range, and otherwise holds the ball for
// a drawn time (or until pressed) before it looks for a safe pass.

#include <optional>

#include "engine/physics/Physics.h"
#include "game/Entities/Pass.h"
#include "game/Entities/Shot.h"
#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"
#include "game/Utilities/Range.h"

namespace infield::control_ball {

class AutomaticControl : public InFieldPlayerState {
public:
    AutomaticControl();

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool _isSprinting = false;
    int _layerMask = 0;
    int _maxNumOfTries = 0;
    float _lengthPitch = 90.0f;
    float _maxPassTime = 0.0f;
    Range _rangePassTime;
    std::optional<::Pass> _pass;
    std::optional<::Shot> _shot;
    engine::RaycastHit _hit;

private:
    void DecideOnForwardRun();
    void ShootOrKeepTrying();
    void PassWhenDue();
};

}  // namespace infield::control_ball
