#pragma once
// Common base of the team's states: every state, main state or sub-state, reaches its team
// through the top of its machine tree.

#include "game/Entities/Team.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/BState.h"
#include "game/StateMachines/TeamFSM.h"

namespace team {

template <class Base>
class TeamStateT : public Base {
public:
    // The team this state drives. Team states only ever live in a TeamFSM tree.
    Team* Owner() const { return static_cast<TeamFSM*>(this->SuperMachine())->Owner; }
};

using TeamState = TeamStateT<BState>;
using TeamHState = TeamStateT<BHState>;

}  // namespace team
