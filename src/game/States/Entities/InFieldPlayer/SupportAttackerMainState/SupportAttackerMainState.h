#pragma once
// An attacker without the ball runs to the support spot its team picked for it, a place
// where the team-mate on the ball can reach it with a short pass, and waits there facing the
// ball. The team moves it from spot to spot as play goes on.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

class SupportSpot;

namespace infield {

class SupportAttackerMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

    // Set by whoever sends the footballer here, before it enters.
    Player* ControllingPlayer() const { return _controllingPlayer; }
    void SetControllingPlayer(Player* player) { _controllingPlayer = player; }
    ::SupportSpot* SupportSpot() const { return _supportSpot; }
    void SetSupportSpot(::SupportSpot* spot) { _supportSpot = spot; }

    Player* _controllingPlayer = nullptr;
    ::SupportSpot* _supportSpot = nullptr;

private:
    // Where to run and how fast: sprint when a short pass would reach the spot before the
    // footballer could jog there.
    void UpdateSteering();

    void Instance_OnBecameTheClosestPlayerToBall();
    void Instance_OnGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot);
    void Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void Instance_OnNoSupportSpotFound();
    void Instance_OnTeamLostControl();
    void Instance_OnInstructedToWait();
};

}  // namespace infield
