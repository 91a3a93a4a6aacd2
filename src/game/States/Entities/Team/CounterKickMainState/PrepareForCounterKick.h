#pragma once
// Holds the outfield footballers where they are, then hands over to the attacking side of
// the counter kick if it is this team's goalkeeper that holds the ball, and to the
// defending side otherwise.

#include "game/States/Entities/Team/TeamState.h"

namespace team::counter_kick {

class PrepareForCounterKick : public TeamState {
public:
    void Enter() override;
};

}  // namespace team::counter_kick
