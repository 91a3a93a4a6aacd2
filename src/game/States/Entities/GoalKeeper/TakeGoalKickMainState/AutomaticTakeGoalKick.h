#pragma once
// Choosing the receiver of the goal kick and kicking it. The search runs every frame until
// it finds a pass (the first moments only passes safe from the opponents count); the kick
// clip starts on the next frame, and the pass is made at its contact frame. A search that
// finds nobody for a few seconds settles for a clearance up-field.

#include <optional>

#include "game/Entities/Pass.h"
#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::take_goal_kick {

class AutomaticTakeGoalKick : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void OnAnimatorExecuteIK(int layerIndex) override;
    void Exit() override;

    // Counts down from a random share of half a second; while above 0 the search asks for
    // a safe pass.
    float _waitTime = 0.0f;
    bool _isValidPlayerFound = false;
    bool _isTakeGoalKickAnimationTriggered = false;
    std::optional<::Pass> _pass;
    // Seconds spent searching without success, and since the kick clip was asked for.
    float _searchTime = 0.0f;
    float _timeSinceKickStarted = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace goalkeeper::take_goal_kick
