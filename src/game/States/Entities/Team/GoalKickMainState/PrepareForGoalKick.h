#pragma once
// Lines the team up for a goal kick. The kicking team places ball, team and goalkeeper at
// once; the other team gives it a moment to do so and then stands further up the pitch.

#include "game/States/Entities/Team/TeamState.h"

namespace team::goal_kick {

class PrepareForGoalKick : public TeamState {
public:
    void Enter() override;
    void Execute() override;

    bool _waitForAttackingTeamToFinishSetup = false;
    float _waitTime = 0.0f;

private:
    void PlaceForGoalKick();
};

}  // namespace team::goal_kick
