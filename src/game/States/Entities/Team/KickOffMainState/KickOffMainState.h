#pragma once
// The team lines up on its kick-off markers, then takes the kick-off or waits for the
// opponent to take it.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class KickOffMainState : public TeamHState {
public:
    void AddStates() override;
};

}  // namespace team
