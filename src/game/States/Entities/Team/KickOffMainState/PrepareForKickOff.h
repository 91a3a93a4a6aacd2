#pragma once
// Puts every footballer on its kick-off marker and, when this team kicks off, the taker
// next to the ball on the centre spot.

#include "game/States/Entities/Team/TeamState.h"

namespace team::kick_off {

class PrepareForKickOff : public TeamState {
public:
    void Enter() override;

private:
    void PlaceTaker();
};

}  // namespace team::kick_off
