#pragma once
// The footballer walks back to its home spot and stands there watching the ball, ready to
// be sent to chase, receive, support or mark.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

class SupportSpot;

namespace infield {

class PickOutThreatMainState;
class SupportAttackerMainState;

class GoToHomeMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnBecameTheClosestPlayerToBall();
    void Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void Instance_OnGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot);
    void Instance_OnTrackThreat(Player* threat);
    void Instance_OnInstructedToWait();

    PickOutThreatMainState* _pickOutThreatMainState = nullptr;
    SupportAttackerMainState* _supportAttackerMainState = nullptr;
};

}  // namespace infield
