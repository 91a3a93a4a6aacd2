#pragma once
// Taking a goal kick. The set-piece play arrives with the set pieces; until then the state
// only completes the goalkeeper's roster.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class TakeGoalKickMainState : public GoalKeeperState {};

}  // namespace goalkeeper
