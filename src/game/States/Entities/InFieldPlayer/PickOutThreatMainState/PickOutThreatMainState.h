#pragma once
// A defender marks the opponent its team named: it stands between that opponent and its
// own goal (or, when the opponent is up-field of the ball, in the passing lane), closer the
// farther the ball is from its goal, and it claims the opponent so nobody else marks it.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class PickOutThreatMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

    // Set by whoever sends the footballer here, before it enters.
    Player* Threat() const { return _threat; }
    void SetThreat(Player* threat) { _threat = threat; }

    Player* _threat = nullptr;

private:
    void UpdateSteering();

    void Instance_OnBecameTheClosestPlayerToBall();
    void Instance_OnTeamGainedPossession();
    void Instance_OnInstructedToWait();
};

}  // namespace infield
