/*
 * Declares an infield state that overrides Initialize, Enter and Exit and adds a private handler
 * for each instruction; it declares no timer or per-frame method of its own.
 */
#pragma once
// The footballer stands still, not even turning, until its team tells it what to do next.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

class SupportSpot;

namespace infield {

class PickOutThreatMainState;
class SupportAttackerMainState;

class WaitMainState : public InFieldPlayerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToDefendCornerKick();
    void Instance_OnInstructedToGoToHome();
    // The leading :: picks the global SupportSpot declared above, whatever infield itself may
    // declare.
    void Instance_OnGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot);
    void Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position);
    void Instance_OnInstructedToSupportCornerKick();
    void Instance_OnInstructedToTakeCornerKick();
    void Instance_OnInstructedToTakeKickOff();
    void Instance_OnInstructedToTakeThrowIn();
    void Instance_OnTrackThreat(Player* threat);

    // Forward declarations suffice for these pointers; both are null until assigned.
    PickOutThreatMainState* _pickOutThreatMainState = nullptr;
    SupportAttackerMainState* _supportAttackerMainState = nullptr;
};

}  // namespace infield
