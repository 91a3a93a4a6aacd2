#pragma once
// The corner taker is told to kick (after a short pause before the team's first corner of
// the match) and its team-mates to go up for it. Once the ball is in the air the team waits
// for it to come down and then defends: it attacks again only by winning the ball.

#include <optional>

#include "engine/core/Math.h"
#include "game/States/Entities/Team/TeamState.h"

namespace team::corner_kick {

class TakeCornerKick : public TeamState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool isExecuted = false;
    bool isCornerKickTaken = false;
    // First the pause before the instruction (used up by the first corner of the match and
    // never reset), then the flight of the ball.
    float waitTime = 1.0f;
    // Time since the taker was told to kick.
    float _sinceInstructed = 0.0f;

private:
    // The instruction went out but the taker was not standing ready to hear it.
    bool TakerMissedInstruction() const;
    // The taker never kicked: the team kicks for it.
    void KickForTaker();

    void Instance_OnTakeCornerKick(float ballTime, std::optional<engine::Vec3> position, Player* receiver);

    Player* _taker = nullptr;
};

}  // namespace team::corner_kick
