#pragma once
// The team without the kick-off stands on its markers until the opponent has kicked off.

#include "game/States/Entities/Team/TeamState.h"

namespace team::kick_off {

class WaitForKickOff : public TeamState {
public:
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnOppTakeKickOff();
};

}  // namespace team::kick_off
