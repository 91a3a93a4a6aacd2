#pragma once
// Running down a loose ball, or at the opponent who has it. Whether the footballer runs by
// itself or under the user's stick is chosen once, on entry.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class ChaseBallMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
    void Instance_OnIsNoLongerClosestPlayerToBall();
};

}  // namespace infield
