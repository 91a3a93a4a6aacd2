#pragma once
// A footballer of the side defending a corner: it marks an attacker who gathers near its
// own place in the box, bodies almost touching on the goal side, or takes free space there.
// The defender nearest to where the corner is played goes for the ball.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class DefendCornerKickMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

    // The point between `threat` and the defender's goal at which the defender marks it:
    // the two bodies' radii plus `gap` from the threat.
    static engine::Vec3 MarkingPoint(const Player& defender, const Player& threat, float gap);

private:
    void Instance_OnBecameTheClosestPlayerToBall();
    void Instance_OnInstructedToGoToHome();
    void Instance_OnInstructedToWait();
};

}  // namespace infield
