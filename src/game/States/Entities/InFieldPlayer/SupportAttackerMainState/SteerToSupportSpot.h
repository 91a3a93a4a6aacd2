#pragma once
// Running to the support spot at the speed the main state chose.

#include "game/States/Entities/InFieldPlayer/SteerToPointState.h"

namespace infield::support_attacker {

class SteerToSupportSpot : public SteerToPointState {
protected:
    void OnArrived() override;
};

}  // namespace infield::support_attacker
