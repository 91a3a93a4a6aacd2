#pragma once
// The kick-off taker is told to kick off (after a short pause before the team's first
// kick-off of the match); once it reports the kick, the team attacks.

#include "engine/core/Event.h"
#include "game/States/Entities/Team/TeamState.h"

namespace team::kick_off {

class TakeKickOff : public TeamState {
public:
    TeamPlayer* ControllingPlayer = nullptr;
    bool executed = false;
    // Used up by the first kick-off of the match and never reset.
    float waitTime = 1.0f;
    // While this state is current it holds the taker's instruction.
    engine::Event<> InstructPlayerToTakeKickOff;

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void Instance_OnTakeKickOff();
    // The instruction went out but the taker was not standing ready to hear it.
    bool TakerMissedInstruction() const;
};

}  // namespace team::kick_off
