#pragma once
// The corner taker: after a pause on its first corner it picks a team-mate within reach,
// plays the corner to it on the kick's contact frame, tells its team, and goes home once
// the kick is played out. Its team can stop it with a wait.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class TakeCornerKickMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

private:
    void Instance_OnInstructedToWait();
};

}  // namespace infield
