#pragma once
// Putting a caught ball back into play with a throw or a kick. The counter kick arrives
// with the set pieces; until then the state only completes the goalkeeper's roster.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class PutBallBackIntoPlayMainState : public GoalKeeperState {};

}  // namespace goalkeeper
