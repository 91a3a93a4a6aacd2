#pragma once
// Running to the marking position at the speed the main state chose.

#include "game/States/Entities/InFieldPlayer/SteerToPointState.h"

namespace infield::pick_out_threat {

class SteerToThreat : public SteerToPointState {
protected:
    void OnArrived() override;
};

}  // namespace infield::pick_out_threat
