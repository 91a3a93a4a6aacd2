#pragma once
// The team marks the opponents' free men until the opponent has thrown the ball in, then
// defends.

#include "game/States/Entities/Team/TeamState.h"

namespace team::throw_in {

class DefendThrowIn : public TeamState {
public:
    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void Instance_OnOppTakeThrowIn();
};

}  // namespace team::throw_in
