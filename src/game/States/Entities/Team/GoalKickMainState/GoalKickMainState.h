#pragma once
// The team takes or defends a goal kick. The set-piece play arrives with the set pieces;
// until then the state only completes the team's roster.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class GoalKickMainState : public TeamState {};

}  // namespace team
