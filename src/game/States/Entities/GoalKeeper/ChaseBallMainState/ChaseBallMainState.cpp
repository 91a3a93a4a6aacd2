#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"

namespace goalkeeper {

// Back to the state that sent the goalkeeper here (going home or tending the goal).
void ChaseBallMainState::Enter() { Machine()->GoToPreviousState(); }

}  // namespace goalkeeper
