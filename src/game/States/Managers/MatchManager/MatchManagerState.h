#pragma once
// What every state of the match machine shares: its owner, the match controller, reached
// through the top of the machine tree.

#include "game/Managers/MatchManager.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/BState.h"
#include "game/StateMachines/MatchManagerFSM.h"

namespace match {

template <class Base>
class MatchManagerStateT : public Base {
public:
    MatchManager* Owner() const { return this->template GetSuperMachine<MatchManagerFSM>()->Owner; }
};

using MatchManagerState = MatchManagerStateT<BState>;
using MatchManagerHState = MatchManagerStateT<BHState>;

}  // namespace match
