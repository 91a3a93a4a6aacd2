#pragma once
// The team takes or defends a corner kick: the kicking team puts the ball on the corner
// spot, its taker behind it and the others in and around the box; the defenders take up
// places among the attackers. Both return to open play about when the ball comes down.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class CornerKickMainState : public TeamHState {
public:
    void AddStates() override;
};

}  // namespace team
