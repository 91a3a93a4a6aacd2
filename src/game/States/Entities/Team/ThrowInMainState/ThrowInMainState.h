#pragma once
// The team takes or defends a throw-in: it lines up, then the thrower is told to throw, or
// the team waits for the opponent's throw. Either way it goes back to open play once the
// ball has been thrown.

#include "game/States/Entities/Team/TeamState.h"

namespace team {

class ThrowInMainState : public TeamHState {
public:
    void AddStates() override;
};

}  // namespace team
