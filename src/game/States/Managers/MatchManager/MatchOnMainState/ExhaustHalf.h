#pragma once
// The ball is in play and the clock runs. Play stops for a goal, a ball over a touch line
// or goal line, the end of the half, or a pause.

#include "engine/core/Math.h"
#include "engine/core/Tasks.h"
#include "game/States/Managers/MatchManager/MatchManagerState.h"

class Team;

namespace match::match_on {

class ExhaustHalf : public MatchManagerState {
public:
    void Enter() override;
    void Exit() override;

    // The clock loop started on entry.
    engine::TaskHandle executingCoroutine;

private:
    void Instance_OnGoalScored();
    void Instance_OnThrowIn(engine::Vec3 position);
    void Instance_OnCornerGoalKick(Team* team, engine::Vec3 position);
    void Instance_OnTick(int minutes, int seconds);
    void Instance_OnMatchPaused();
};

}  // namespace match::match_on
