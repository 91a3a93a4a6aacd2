#pragma once
// The defender stands at its attacker's goal side, watching the ball, and goes back to
// marking as soon as the attacker moves off the point.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::defend_corner_kick {

class WaitAtCornerKickThreatTarget : public InFieldPlayerState {
public:
    // The gap at which the defender checks whether it still stands at its attacker.
    static constexpr float kCheckGap = 0.25f;

    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

    // Set by the marking state before the change.
    Player* Threat() const { return _threat; }
    void SetThreat(Player* threat) { _threat = threat; }

    Player* _threat = nullptr;
};

}  // namespace infield::defend_corner_kick
